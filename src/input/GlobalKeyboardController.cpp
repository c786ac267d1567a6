#include "input/GlobalKeyboardController.h"

#include "engine/ControlKey.h"
#include "engine/PhysicalKeyMapper.h"
#include "input/InputLog.h"

#include <QGuiApplication>

#include <string_view>
#include <utility>

namespace {

using KeyCombination = GlobalKeyboardHook::KeyCombination;

QString reason(GlobalKeyboardHook::Error error)
{
    switch (error) {
    case GlobalKeyboardHook::Error::noConnection:
        return GlobalKeyboardController::tr("No X11 display to take keys from.");
    case GlobalKeyboardHook::Error::grabRefused:
        return GlobalKeyboardController::tr("Another program holds the hotkey or a playing key.");
    case GlobalKeyboardHook::Error::waylandSession:
        return GlobalKeyboardController::tr("A Wayland session lets no program hear keys typed into other programs.");
    }
    return {};
}

std::optional<QString> playingKey(const GlobalKeyboardHook::KeyEvent& event, KeyboardLayoutKind layout)
{
    const bool shift = event.modifiers.contains(HotkeyModifiers::shift);
    const auto key = PhysicalKeyMapper::playingKey(event.keyCode, layout, shift);
    return key ? std::optional(QString::fromStdString(*key)) : std::nullopt;
}

} // namespace

GlobalKeyboardController::GlobalKeyboardController(std::unique_ptr<GlobalKeyboardHook> hook, QObject* parent)
    : QObject(parent)
    , hook_(std::move(hook))
{
    if (qGuiApp) {
        isApplicationActive_ = QGuiApplication::applicationState() == Qt::ApplicationActive;
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) { setApplicationActive(state == Qt::ApplicationActive); });
    }
}

bool GlobalKeyboardController::isEnabled() const
{
    return isEnabled_;
}

bool GlobalKeyboardController::isAvailable() const
{
    return isAvailable_;
}

QString GlobalKeyboardController::statusText() const
{
    return tr(statusText_);
}

QString GlobalKeyboardController::unavailableReason() const
{
    return isAvailable_ ? QString() : unavailableReason_;
}

void GlobalKeyboardController::setLayoutKind(KeyboardLayoutKind layout)
{
    if (layout == layoutKind_)
        return;
    layoutKind_ = layout;
    // A hotkey given by its character sits on another key in the new layout.
    updateCapture();
}

const Hotkey& GlobalKeyboardController::hotkey() const
{
    return hotkey_;
}

void GlobalKeyboardController::start()
{
    if (hook_->isRunning())
        return;
    if (const auto error = hook_->start([this](const GlobalKeyboardHook::KeyEvent& event) { handle(event); })) {
        becomeUnavailable(*error);
        return;
    }
    // Taking the hotkey once tells now, not when the user has left the
    // window, whether another program holds it.
    if (const auto error = hook_->capture(hotkeyCombinations())) {
        becomeUnavailable(*error);
        return;
    }
    setState(true, false, readyText);
    updateCapture();
}

void GlobalKeyboardController::stop()
{
    pressedKeys_.clear();
    hook_->stop();
    setState(false, false, offText);
}

void GlobalKeyboardController::setEnabled(bool enabled)
{
    if (!hook_->isRunning())
        start();
    if (!isAvailable_) {
        setState(false, false, statusText_);
        return;
    }
    if (isEnabled_ && !enabled && onPanic)
        onPanic();
    pressedKeys_.clear();
    setState(true, enabled, enabled ? onText : readyText);
    updateCapture();
}

void GlobalKeyboardController::setHotkey(const Hotkey& hotkey)
{
    hotkey_ = hotkey.normalized();
    pressedKeys_.clear();
    updateCapture();
}

void GlobalKeyboardController::setApplicationActive(bool active)
{
    if (active == isApplicationActive_)
        return;
    isApplicationActive_ = active;
    updateCapture();
}

// The hook reads its events on the main thread, outside any system callback
// with a deadline, so the owner is called directly and in the order typed.
void GlobalKeyboardController::handle(const GlobalKeyboardHook::KeyEvent& event)
{
    if (event.type == GlobalKeyboardHook::KeyEventType::keyDown)
        handleKeyDown(event);
    else
        handleKeyUp(event);
}

void GlobalKeyboardController::handleKeyDown(const GlobalKeyboardHook::KeyEvent& event)
{
    // A key-down can still arrive while this application is active: the hook
    // keeps the keyboard until the keys pressed elsewhere are released.
    if (isApplicationActive_)
        return;
    if (hotkey_.matches(event.keyCode, event.modifiers, layoutKind_)) {
        // Holding the hotkey toggles once, not with every repeat.
        if (!event.isAutoRepeat)
            setEnabled(!isEnabled_);
        return;
    }
    if (!isEnabled_ || event.modifiers.containsShortcutModifier())
        return;
    const auto key = playingKey(event, layoutKind_);
    // Repeats of a held key are absorbed.
    if (!key || pressedKeys_.contains(event.keyCode))
        return;
    pressedKeys_.emplace(event.keyCode, *key);
    if (onKeyDown)
        onKeyDown(*key);
}

void GlobalKeyboardController::handleKeyUp(const GlobalKeyboardHook::KeyEvent& event)
{
    // A played key is released whatever has changed since its key-down (a
    // modifier pressed meanwhile, this application become active), so that
    // its note never keeps sounding.
    if (const auto pressed = pressedKeys_.find(event.keyCode); pressed != pressedKeys_.end()) {
        const QString key = pressed->second;
        pressedKeys_.erase(pressed);
        if (onKeyUp)
            onKeyUp(key);
        return;
    }
    if (isApplicationActive_ || !isEnabled_ || event.modifiers.containsShortcutModifier())
        return;
    // A key held when Global Play came on still gets its release.
    if (const auto key = playingKey(event, layoutKind_); key && onKeyUp)
        onKeyUp(*key);
}

std::set<KeyCombination> GlobalKeyboardController::hotkeyCombinations() const
{
    std::set<KeyCombination> combinations;
    for (const std::int64_t keyCode : hotkey_.keyCodes(layoutKind_))
        combinations.insert({keyCode, hotkey_.modifiers});
    return combinations;
}

std::set<KeyCombination> GlobalKeyboardController::capturedCombinations() const
{
    std::set<KeyCombination> combinations = hotkeyCombinations();
    if (!isEnabled_)
        return combinations;
    const auto capture = [&](std::int64_t keyCode) {
        combinations.insert({keyCode, HotkeyModifiers()});
        combinations.insert({keyCode, HotkeyModifiers::shift});
    };
    for (const auto& [keyCode, character] : PhysicalKeyMapper::table(layoutKind_))
        capture(keyCode);
    for (const std::int64_t keyCode : ControlKeys::keyCodes())
        capture(keyCode);
    return combinations;
}

void GlobalKeyboardController::updateCapture()
{
    if (!hook_->isRunning())
        return;
    if (const auto error = hook_->capture(isApplicationActive_ ? std::set<KeyCombination>{} : capturedCombinations()))
        becomeUnavailable(*error);
}

void GlobalKeyboardController::becomeUnavailable(GlobalKeyboardHook::Error error)
{
    const bool reasonChanged = std::exchange(unavailableReason_, reason(error)) != unavailableReason_;
    qCWarning(lcInput, "Global Play unavailable: %s", qPrintable(unavailableReason_));
    const bool wasEnabled = isEnabled_;
    pressedKeys_.clear();
    hook_->stop();
    // The hook is gone, and with it the key-ups of the notes it played.
    if (wasEnabled && onPanic)
        onPanic();
    setState(false, false, unavailableText);
    // The status text may have said so already, for another reason.
    if (reasonChanged)
        emit statusTextChanged();
}

void GlobalKeyboardController::setState(bool available, bool enabled, const char* statusText)
{
    const bool availableChanged = available != isAvailable_;
    const bool enabledChanged = enabled != isEnabled_;
    const bool statusChanged = std::string_view(statusText) != statusText_;
    isAvailable_ = available;
    isEnabled_ = enabled;
    statusText_ = statusText;
    if (enabledChanged)
        emit isEnabledChanged();
    if (availableChanged)
        emit isAvailableChanged();
    if (statusChanged)
        emit statusTextChanged();
}
