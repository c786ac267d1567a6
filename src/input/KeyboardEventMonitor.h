#pragma once

#include "engine/Hotkey.h"
#include "engine/KeyboardLayoutKind.h"
#include "input/WindowKeySource.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWindow>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

class QKeyEvent;

// Plays the computer keyboard while the application's window has the keyboard:
// an event filter on that window turns key events into key identifiers,
// detects the Global Play hotkey and records a new one. Where the window
// system lets the window's keys be read directly, the plain playing keys and
// their releases play from there, ahead of Qt's copy of the same events. The owner sets the
// fields, the layout and the hotkey and replaces the callbacks wholesale; a
// missing callback is skipped. What a key press needs to know (the hotkey's
// keys, whether a text field or a menu has the keyboard) is worked out when
// it changes, so that a press costs no more than a release.
class KeyboardEventMonitor : public QObject {
    Q_OBJECT

public:
    using KeyCallback = std::function<void(const QString& key)>;
    using RecordedHotkeyCallback =
        std::function<void(const QString& key, std::int64_t keyCode, HotkeyModifiers modifiers)>;
    // Starts watching whether something in the window (an open menu or
    // dialog) takes the keys, and calls `changed` with each change; the
    // watch ends when the returned object is destroyed.
    using KeyboardTakenWatch =
        std::function<std::unique_ptr<QObject>(QWindow& window, std::function<void(bool taken)> changed)>;

    explicit KeyboardEventMonitor(QObject* parent = nullptr);
    ~KeyboardEventMonitor() override;

    KeyCallback onKeyDown;
    KeyCallback onKeyUp;
    bool isRecordingHotkey = false;
    RecordedHotkeyCallback onRecordedHotkey;
    std::function<void()> onHotkey;
    // True when the monitor is attached to a window, false when it leaves it.
    std::function<void(bool focused)> onFocusChanged;

    // Moves the monitor to `window`, or takes it off its window when null.
    void setWindow(QWindow* window);
    // While the watch says so, the keys go to the window instead of playing,
    // but a key played before still gets its release. Applies to the window
    // the monitor is on and to every later one.
    void setKeyboardTakenWatch(KeyboardTakenWatch watch);
    void setLayoutKind(KeyboardLayoutKind layout);
    // The key may be the hotkey's display text: only its last character
    // counts.
    void setHotkey(const Hotkey& hotkey);

    // The key identifier a key plays: its character in the layout, so Shift
    // and Caps Lock never change it, or a control key's, which Shift may
    // change; otherwise the key's own text when that is one character.
    static std::optional<QString> playableCharacter(std::int64_t keyCode, const QString& text,
                                                    KeyboardLayoutKind layout, bool shift = false);
    // The key string a recorded hotkey stores: "^" for the caret codes, then
    // as playableCharacter but always lower-cased.
    static std::optional<QString> hotkeyString(std::int64_t keyCode, const QString& text, KeyboardLayoutKind layout);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One key event as both its copies carry it.
    struct KeyStamp {
        bool isPress = false;
        std::int64_t keyCode = 0;
        std::uint64_t timestamp = 0;

        bool operator==(const KeyStamp&) const = default;
    };

    // Each returns whether the event is consumed.
    bool handleQtKeyEvent(const QKeyEvent& event);
    bool handleKeyDown(const QKeyEvent& event);
    bool handleKeyUp(const QKeyEvent& event);
    void handleDirectKeyEvent(const WindowKeySource::KeyEvent& event);
    // Whether the event is settled without Qt's copy of it.
    bool playDirectly(const WindowKeySource::KeyEvent& event, const KeyStamp& stamp);
    void pressKey(std::int64_t keyCode, const QString& key);
    void releaseKey(std::map<std::int64_t, QString>::iterator held);
    void rememberPlayed(const KeyStamp& stamp);
    bool takeCopyOfPlayed(const KeyStamp& stamp);
    bool isHotkey(std::int64_t keyCode, HotkeyModifiers modifiers) const;
    void updateHotkeyKeyCodes();
    void watchKeyboardTaken();
    void updateTextInputFocus();
    void updateKeyboardElsewhere();
    void releaseHeldKeys();

    KeyboardLayoutKind layoutKind_ = KeyboardLayoutKind::qwertz;
    QPointer<QWindow> window_;
    // Keys whose key-down was played and whose key-up has not come yet, with
    // the identifier they played, so their release follows the key.
    std::map<std::int64_t, QString> heldKeys_;
    std::unique_ptr<WindowKeySource> directKeys_;
    KeyboardTakenWatch keyboardTakenWatch_;
    std::unique_ptr<QObject> keyboardTaken_;
    // Normalised once here, not on each key press, with the keys it sits on
    // in the layout.
    Hotkey hotkey_;
    std::set<std::int64_t> hotkeyKeyCodes_;
    bool isTextInputFocused_ = false;
    bool isKeyboardTakenByWindow_ = false;
    // Either of the two: a text field being edited, or an open menu or
    // dialog, has the keys.
    bool isKeyboardElsewhere_ = false;
    // Events the direct copy has played whose Qt copy has not come yet; that
    // one is then only consumed.
    std::deque<KeyStamp> playedAwaitingCopy_;
    // The latest direct event left to its Qt copy. Until Qt has handled it,
    // the direct events after it are left to Qt as well, so that no key
    // overtakes an earlier one (a key played right after Escape must not
    // sound before the Escape stops every note).
    std::optional<KeyStamp> lastLeftToQt_;
};
