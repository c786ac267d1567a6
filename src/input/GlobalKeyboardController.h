#pragma once

#include "engine/Hotkey.h"
#include "engine/KeyboardLayoutKind.h"
#include "input/GlobalKeyboardHook.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

// Global Play: keeps the keyboard playing while another application is in
// front, and lets the hotkey switch it on and off from there.
//
// While this application is not active the hook takes the hotkey (with its
// exact modifiers) and, while Global Play is on, every playing key and the
// control keys beside them (Space, the arrows, Page Up and Page Down)
// without modifiers and with Shift alone. Keys with Control, Alt or Super,
// and all other keys, are never taken, so they reach the application in
// front. While this application is active nothing is taken and the in-window
// capture plays and toggles.
class GlobalKeyboardController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY isEnabledChanged)
    Q_PROPERTY(bool isAvailable READ isAvailable NOTIFY isAvailableChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged)
    // Why Global Play is unavailable, for the user; empty while it is not.
    Q_PROPERTY(QString unavailableReason READ unavailableReason NOTIFY statusTextChanged)

public:
    using KeyCallback = std::function<void(const QString& key)>;

    // The status texts as written in the code; statusText() reads them in
    // the installed language.
    static inline const char* const offText = QT_TRANSLATE_NOOP("GlobalKeyboardController", "Global Play off");
    static inline const char* const readyText = QT_TRANSLATE_NOOP("GlobalKeyboardController", "Global Play ready");
    static inline const char* const onText = QT_TRANSLATE_NOOP("GlobalKeyboardController", "Global Play on");
    static inline const char* const unavailableText =
        QT_TRANSLATE_NOOP("GlobalKeyboardController", "Global Play unavailable");

    // Follows the application's activation when there is a QGuiApplication.
    // The hook's own destruction gives back every key.
    explicit GlobalKeyboardController(std::unique_ptr<GlobalKeyboardHook> hook, QObject* parent = nullptr);

    bool isEnabled() const;
    bool isAvailable() const;
    QString statusText() const;
    QString unavailableReason() const;

    void setLayoutKind(KeyboardLayoutKind layout);
    const Hotkey& hotkey() const;

    KeyCallback onKeyDown;
    KeyCallback onKeyUp;
    // Global Play was switched off while on: sounding notes must stop.
    std::function<void()> onPanic;

    // Connects the hook unless it runs; safe to call again at any time.
    void start();
    void stop();
    void setEnabled(bool enabled);
    // Kept with its key normalised.
    void setHotkey(const Hotkey& hotkey);
    void setApplicationActive(bool active);

signals:
    void isEnabledChanged();
    void isAvailableChanged();
    void statusTextChanged();

private:
    void handle(const GlobalKeyboardHook::KeyEvent& event);
    void handleKeyDown(const GlobalKeyboardHook::KeyEvent& event);
    void handleKeyUp(const GlobalKeyboardHook::KeyEvent& event);
    std::set<GlobalKeyboardHook::KeyCombination> hotkeyCombinations() const;
    std::set<GlobalKeyboardHook::KeyCombination> capturedCombinations() const;
    void updateCapture();
    void becomeUnavailable(GlobalKeyboardHook::Error error);
    void setState(bool available, bool enabled, const char* statusText);

    std::unique_ptr<GlobalKeyboardHook> hook_;
    bool isEnabled_ = false;
    bool isAvailable_ = false;
    const char* statusText_ = offText;
    QString unavailableReason_;
    KeyboardLayoutKind layoutKind_ = KeyboardLayoutKind::qwertz;
    Hotkey hotkey_;
    bool isApplicationActive_ = false;
    // Keys whose key-down was played and whose key-up has not come yet, with
    // the identifier they played.
    std::map<std::int64_t, QString> pressedKeys_;
};
