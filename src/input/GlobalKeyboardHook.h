#pragma once

#include "engine/HotkeyModifiers.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <utility>

// The system-wide side of Global Play: takes chosen key combinations away from
// the application in front and reports them, on the main thread, with the
// project's key codes.
class GlobalKeyboardHook {
public:
    enum class Error {
        // No connection to a window system the hook can grab keys of.
        noConnection,
        // Another program holds one of the key combinations.
        grabRefused,
        // A Wayland session: an X11 connection (XWayland) hears only the keys
        // typed into X11 programs, so grabs would seem to work and not.
        waylandSession,
    };

    enum class KeyEventType { keyDown, keyUp };

    struct KeyEvent {
        KeyEventType type = KeyEventType::keyDown;
        std::int64_t keyCode = 0;
        HotkeyModifiers modifiers;
        bool isAutoRepeat = false;

        bool operator==(const KeyEvent&) const = default;
    };

    struct KeyCombination {
        std::int64_t keyCode = 0;
        HotkeyModifiers modifiers;

        auto operator<=>(const KeyCombination& other) const
        {
            return std::pair(keyCode, modifiers.rawValue()) <=> std::pair(other.keyCode, other.modifiers.rawValue());
        }
        bool operator==(const KeyCombination&) const = default;
    };

    using EventHandler = std::function<void(const KeyEvent&)>;

    virtual ~GlobalKeyboardHook() = default;

    // Connects to the system's keyboard; does nothing when already running.
    virtual std::optional<Error> start(EventHandler handler) = 0;
    // Gives back every key and disconnects.
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
    // Takes exactly these combinations, in every Caps Lock and Num Lock state,
    // instead of the earlier ones; on an error it holds none.
    virtual std::optional<Error> capture(const std::set<KeyCombination>& combinations) = 0;
};
