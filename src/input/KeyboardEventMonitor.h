#pragma once

#include "HotkeyKey.h"
#include "HotkeyModifiers.h"
#include "KeyboardLayoutKind.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWindow>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

class QKeyEvent;

// Plays the computer keyboard while the application's window has the keyboard:
// an event filter on that window turns key events into key identifiers,
// detects the Global Play hotkey and records a new one. The owner sets the
// fields and replaces the callbacks wholesale; a missing callback is skipped.
class KeyboardEventMonitor : public QObject {
    Q_OBJECT

public:
    using KeyCallback = std::function<void(const QString& key)>;
    using RecordedHotkeyCallback =
        std::function<void(const QString& key, std::int64_t keyCode, HotkeyModifiers modifiers)>;

    explicit KeyboardEventMonitor(QObject* parent = nullptr);
    ~KeyboardEventMonitor() override;

    KeyCallback onKeyDown;
    KeyCallback onKeyUp;
    // May be the hotkey's display text: only its last character counts.
    QString hotkey = HotkeyKey::defaultKey;
    std::optional<std::int64_t> hotkeyKeyCode;
    HotkeyModifiers hotkeyModifiers;
    KeyboardLayoutKind layoutKind = KeyboardLayoutKind::qwertz;
    bool isRecordingHotkey = false;
    RecordedHotkeyCallback onRecordedHotkey;
    std::function<void()> onHotkey;
    // True when the monitor is attached to a window, false when it leaves it.
    std::function<void(bool focused)> onFocusChanged;

    // Moves the monitor to `window`, or takes it off its window when null.
    void setWindow(QWindow* window);

    // The key identifier a key plays: its character in the layout, so Shift
    // and Caps Lock never change it; otherwise the key's own text when that
    // is one character.
    static std::optional<QString> playableCharacter(std::int64_t keyCode, const QString& text,
                                                    KeyboardLayoutKind layout);
    // The key string a recorded hotkey stores: "^" for the caret codes, then
    // as playableCharacter but always lower-cased.
    static std::optional<QString> hotkeyString(std::int64_t keyCode, const QString& text, KeyboardLayoutKind layout);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Each returns whether the event is consumed.
    bool handleKeyDown(const QKeyEvent& event);
    bool handleKeyUp(const QKeyEvent& event);
    bool isToggleHotkey(std::int64_t keyCode, HotkeyModifiers modifiers) const;
    bool isTextInputFocused() const;
    void releaseHeldKeys();

    QPointer<QWindow> window_;
    // Keys whose key-down was played and whose key-up has not come yet, with
    // the identifier they played, so their release follows the key.
    std::map<std::int64_t, QString> heldKeys_;
};
