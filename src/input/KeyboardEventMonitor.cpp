#include "input/KeyboardEventMonitor.h"

#include "engine/PhysicalKeyMapper.h"
#include "input/HotkeyText.h"
#include "input/LinuxKeyCodes.h"
#include "input/PlatformKeyboardReaders.h"

#include <QCoreApplication>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>

#include <algorithm>
#include <utility>

namespace {

// Modifier keys change the flags of other keys; on their own they are no key
// press to play, match or record.
bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
        return true;
    default:
        return false;
    }
}

// The copies of played events whose Qt copy never came must not pile up.
constexpr std::size_t maximumAwaitingCopies = 64;

std::int64_t projectKeyCode(const QKeyEvent& event)
{
    return LinuxKeyCodes::toProjectKeyCode(event.nativeScanCode());
}

// Qt gives a key's text with its modifiers applied; for the keys that get
// here (outside the playing area) Shift seldom changes it.
std::optional<QString> singleCharacter(const QString& text)
{
    const QString lowered = text.toLower();
    if (lowered.toUcs4().size() != 1)
        return std::nullopt;
    return lowered;
}

} // namespace

KeyboardEventMonitor::KeyboardEventMonitor(QObject* parent)
    : QObject(parent)
{
    updateHotkeyKeyCodes();
}

KeyboardEventMonitor::~KeyboardEventMonitor()
{
    if (window_)
        window_->removeEventFilter(this);
}

void KeyboardEventMonitor::setWindow(QWindow* window)
{
    if (window_) {
        window_->removeEventFilter(this);
        disconnect(window_, nullptr, this, nullptr);
        directKeys_.reset();
        keyboardTaken_.reset();
        playedAwaitingCopy_.clear();
        lastLeftToQt_.reset();
        // The key-ups of keys still held will go elsewhere.
        releaseHeldKeys();
    }
    window_ = window;
    if (window_) {
        if (onFocusChanged)
            onFocusChanged(true);
        window_->installEventFilter(this);
        connect(window_, &QWindow::focusObjectChanged, this, &KeyboardEventMonitor::updateTextInputFocus);
        directKeys_ = createWindowKeySource(
            *window_, [this](const WindowKeySource::KeyEvent& event) { handleDirectKeyEvent(event); });
    } else if (onFocusChanged) {
        onFocusChanged(false);
    }
    updateTextInputFocus();
    watchKeyboardTaken();
}

void KeyboardEventMonitor::setKeyboardTakenWatch(KeyboardTakenWatch watch)
{
    keyboardTakenWatch_ = std::move(watch);
    watchKeyboardTaken();
}

void KeyboardEventMonitor::setLayoutKind(KeyboardLayoutKind layout)
{
    layoutKind_ = layout;
    updateHotkeyKeyCodes();
}

void KeyboardEventMonitor::setHotkey(const Hotkey& hotkey)
{
    hotkey_ = hotkey.normalized();
    updateHotkeyKeyCodes();
}

std::optional<QString> KeyboardEventMonitor::playableCharacter(std::int64_t keyCode, const QString& text,
                                                               KeyboardLayoutKind layout, bool shift)
{
    if (const auto character = PhysicalKeyMapper::playingKey(keyCode, layout, shift))
        return QString::fromStdString(*character);
    return singleCharacter(text);
}

std::optional<QString> KeyboardEventMonitor::hotkeyString(std::int64_t keyCode, const QString& text,
                                                          KeyboardLayoutKind layout)
{
    if (Hotkey::caretKeyCodes.contains(keyCode))
        return QString::fromUtf8(Hotkey::defaultKey);
    if (const auto character = PhysicalKeyMapper::character(keyCode, layout))
        return QString::fromStdString(*character).toLower();
    return singleCharacter(text);
}

bool KeyboardEventMonitor::eventFilter(QObject* watched, QEvent* event)
{
    // Events of the application's other windows are left alone.
    if (watched != window_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return handleQtKeyEvent(static_cast<const QKeyEvent&>(*event));
    case QEvent::FocusOut:
        // The window has lost the keyboard: the key-ups of keys still held go
        // to the application now in front, so release them here.
        releaseHeldKeys();
        return false;
    default:
        return false;
    }
}

bool KeyboardEventMonitor::handleQtKeyEvent(const QKeyEvent& event)
{
    // The direct copy of this event has usually arrived by now: it goes
    // first, so the order of the key events stays that of the keyboard.
    if (directKeys_)
        directKeys_->readPending();
    const bool isPress = event.type() == QEvent::KeyPress;
    const KeyStamp stamp{isPress, projectKeyCode(event), event.timestamp()};
    // Qt has caught up with the direct copy; a later time also tells when
    // Qt dropped the very event.
    if (lastLeftToQt_ && (stamp == *lastLeftToQt_ || stamp.timestamp > lastLeftToQt_->timestamp))
        lastLeftToQt_.reset();
    if (takeCopyOfPlayed(stamp))
        return true;
    return isPress ? handleKeyDown(event) : handleKeyUp(event);
}

bool KeyboardEventMonitor::handleKeyDown(const QKeyEvent& event)
{
    if (isModifierKey(event.key()) || isKeyboardElsewhere_)
        return false;
    const std::int64_t keyCode = projectKeyCode(event);
    const HotkeyModifiers modifiers = HotkeyText::modifiersFromQt(event.modifiers());
    // Recording accepts every key, with or without modifiers; the owner ends it.
    if (isRecordingHotkey && !event.isAutoRepeat()) {
        if (const auto key = hotkeyString(keyCode, event.text(), layoutKind_); key && onRecordedHotkey)
            onRecordedHotkey(*key, keyCode, modifiers);
        return true;
    }
    if (!event.isAutoRepeat() && isHotkey(keyCode, modifiers)) {
        if (onHotkey)
            onHotkey();
        return true;
    }
    // Menu and window shortcuts keep working.
    if (modifiers.containsShortcutModifier())
        return false;
    // Holding a key plays it once.
    if (event.isAutoRepeat())
        return true;
    const bool shift = modifiers.contains(HotkeyModifiers::shift);
    if (const auto key = playableCharacter(keyCode, event.text(), layoutKind_, shift))
        pressKey(keyCode, *key);
    return true;
}

bool KeyboardEventMonitor::handleKeyUp(const QKeyEvent& event)
{
    if (isModifierKey(event.key()))
        return false;
    const std::int64_t keyCode = projectKeyCode(event);
    // A played key is released whatever has changed since its key-down: a
    // modifier pressed meanwhile or a text field that took the focus would
    // otherwise leave its note sounding.
    if (const auto held = heldKeys_.find(keyCode); held != heldKeys_.end() && !event.isAutoRepeat()) {
        releaseKey(held);
        return true;
    }
    if (isKeyboardElsewhere_ || HotkeyText::modifiersFromQt(event.modifiers()).containsShortcutModifier())
        return false;
    // Qt on X11 reports each auto-repeat as a key-up followed by a key-down.
    if (event.isAutoRepeat())
        return true;
    const bool shift = HotkeyText::modifiersFromQt(event.modifiers()).contains(HotkeyModifiers::shift);
    if (const auto key = playableCharacter(keyCode, event.text(), layoutKind_, shift); key && onKeyUp)
        onKeyUp(*key);
    return true;
}

void KeyboardEventMonitor::handleDirectKeyEvent(const WindowKeySource::KeyEvent& event)
{
    const KeyStamp stamp{event.type == GlobalKeyboardHook::KeyEventType::keyDown, event.keyCode, event.timestamp};
    if (lastLeftToQt_ || !playDirectly(event, stamp))
        lastLeftToQt_ = stamp;
}

// Only the plain cases play from the direct copy: the release of a held key,
// and the press of a key of the layout without a shortcut modifier, outside a
// text field, that is neither the hotkey nor being recorded. Everything else
// is left to Qt's copy, which knows the key's text and the focus.
bool KeyboardEventMonitor::playDirectly(const WindowKeySource::KeyEvent& event, const KeyStamp& stamp)
{
    const auto held = heldKeys_.find(event.keyCode);
    if (!stamp.isPress) {
        if (held == heldKeys_.end())
            return false;
        rememberPlayed(stamp);
        releaseKey(held);
        return true;
    }
    // The server's auto-repeat of a held key; Qt's copy of it is consumed as
    // such. The key's Qt copy may also have come first and played it.
    if (held != heldKeys_.end())
        return true;
    if (isRecordingHotkey || event.modifiers.containsShortcutModifier() ||
        isHotkey(event.keyCode, event.modifiers) || isKeyboardElsewhere_)
        return false;
    const auto character = PhysicalKeyMapper::character(event.keyCode, layoutKind_);
    if (!character)
        return false;
    rememberPlayed(stamp);
    pressKey(event.keyCode, QString::fromStdString(*character));
    return true;
}

void KeyboardEventMonitor::pressKey(std::int64_t keyCode, const QString& key)
{
    heldKeys_[keyCode] = key;
    if (onKeyDown)
        onKeyDown(key);
}

void KeyboardEventMonitor::releaseKey(std::map<std::int64_t, QString>::iterator held)
{
    const QString key = held->second;
    heldKeys_.erase(held);
    if (onKeyUp)
        onKeyUp(key);
}

void KeyboardEventMonitor::rememberPlayed(const KeyStamp& stamp)
{
    if (playedAwaitingCopy_.size() == maximumAwaitingCopies)
        playedAwaitingCopy_.pop_front();
    playedAwaitingCopy_.push_back(stamp);
}

bool KeyboardEventMonitor::takeCopyOfPlayed(const KeyStamp& stamp)
{
    const auto copy = std::find(playedAwaitingCopy_.begin(), playedAwaitingCopy_.end(), stamp);
    if (copy == playedAwaitingCopy_.end())
        return false;
    playedAwaitingCopy_.erase(copy);
    return true;
}

bool KeyboardEventMonitor::isHotkey(std::int64_t keyCode, HotkeyModifiers modifiers) const
{
    return modifiers == hotkey_.modifiers && hotkeyKeyCodes_.contains(keyCode);
}

void KeyboardEventMonitor::updateHotkeyKeyCodes()
{
    hotkeyKeyCodes_ = hotkey_.keyCodes(layoutKind_);
}

void KeyboardEventMonitor::watchKeyboardTaken()
{
    keyboardTaken_.reset();
    isKeyboardTakenByWindow_ = false;
    if (window_ && keyboardTakenWatch_) {
        keyboardTaken_ = keyboardTakenWatch_(*window_, [this](bool taken) {
            isKeyboardTakenByWindow_ = taken;
            updateKeyboardElsewhere();
        });
    }
    updateKeyboardElsewhere();
}

// A focus object that takes input method text is a text field being edited.
void KeyboardEventMonitor::updateTextInputFocus()
{
    QObject* focus = window_ ? window_->focusObject() : nullptr;
    isTextInputFocused_ = false;
    if (focus && focus != window_) {
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QCoreApplication::sendEvent(focus, &query);
        isTextInputFocused_ = query.value(Qt::ImEnabled).toBool();
    }
    updateKeyboardElsewhere();
}

void KeyboardEventMonitor::updateKeyboardElsewhere()
{
    isKeyboardElsewhere_ = isTextInputFocused_ || isKeyboardTakenByWindow_;
}

void KeyboardEventMonitor::releaseHeldKeys()
{
    const auto released = std::exchange(heldKeys_, {});
    for (const auto& [keyCode, key] : released) {
        if (onKeyUp)
            onKeyUp(key);
    }
}
