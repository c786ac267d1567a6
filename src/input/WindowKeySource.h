#pragma once

#include "input/GlobalKeyboardHook.h"

#include <cstdint>
#include <functional>

// The key events of one of the application's windows, read straight from the
// window system. Qt hands a key event from its reader thread to the main loop
// and through its own handling before the window sees it; read here, the
// note of a key need not wait for that. Qt's copy of each event still
// arrives, so the reader of both must match the two copies up (the window
// system's timestamp and key code tell them apart).
class WindowKeySource {
public:
    struct KeyEvent {
        GlobalKeyboardHook::KeyEventType type = GlobalKeyboardHook::KeyEventType::keyDown;
        std::int64_t keyCode = 0;
        HotkeyModifiers modifiers;
        // The window system's time of the event, in milliseconds.
        std::uint64_t timestamp = 0;
    };

    using EventHandler = std::function<void(const KeyEvent&)>;

    virtual ~WindowKeySource() = default;

    // Hands the events that have arrived but not been read yet to the
    // handler now, on the calling (main) thread.
    virtual void readPending() = 0;
};
