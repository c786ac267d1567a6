#pragma once

#include "input/GlobalKeyboardHook.h"

#include <QObject>

#include <xcb/xcb.h>

#include <memory>
#include <set>

class QSocketNotifier;

// Global Play on X11: passive key grabs on the root window, read through an X
// connection of its own on the main thread.
//
// What X11 cannot do that an event tap can: a grab decides in advance which
// key combinations are taken, so an event cannot be looked at and then let
// through. While a grabbed key is held the keyboard belongs to this hook, so a
// key pressed meanwhile that is not played (Return, Ctrl+S) is lost to the
// application in front. The hook keeps the keyboard until every key pressed
// during that time is released, so the later key of a chord still reports its
// key-up here. Without an X11 display (a Wayland-only session) nothing can be
// grabbed at all.
class X11KeyboardHook : public GlobalKeyboardHook {
public:
    X11KeyboardHook();
    ~X11KeyboardHook() override;

    X11KeyboardHook(const X11KeyboardHook&) = delete;
    X11KeyboardHook& operator=(const X11KeyboardHook&) = delete;

    std::optional<Error> start(EventHandler handler) override;
    void stop() override;
    bool isRunning() const override;
    std::optional<Error> capture(const std::set<KeyCombination>& combinations) override;

private:
    xcb_void_cookie_t ungrabKeys();
    void readEvents();
    void readEventsSoon();
    void handleKeyPress(const xcb_key_press_event_t& event);
    void handleKeyRelease(const xcb_key_release_event_t& event);
    void holdKeyboard(xcb_timestamp_t time, HotkeyModifiers modifiers);
    void releaseKeysNoLongerDown(HotkeyModifiers modifiers);
    void releaseKeyboardWhenIdle();
    void report(KeyEventType type, xcb_keycode_t keyCode, HotkeyModifiers modifiers, bool isAutoRepeat);

    // Receives the queued reads, which end with the hook.
    QObject receiver_;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    std::unique_ptr<QSocketNotifier> notifier_;
    EventHandler handler_;
    // Keys whose key-down this hook reported and whose key-up has not come.
    std::set<xcb_keycode_t> downKeys_;
    bool holdsKeyboard_ = false;
};
