#pragma once

#include <cstdint>

// The modifier keys that must be held for the Global Play hotkey. The raw
// values are stored in the preferences, so they never change; unknown bits
// are kept as they are. Qt's flags and the display text are the input
// library's (HotkeyText).
class HotkeyModifiers {
public:
    static const HotkeyModifiers command;
    static const HotkeyModifiers control;
    static const HotkeyModifiers option;
    static const HotkeyModifiers shift;

    constexpr HotkeyModifiers() = default;
    constexpr explicit HotkeyModifiers(std::int64_t rawValue)
        : rawValue_(rawValue)
    {
    }

    constexpr std::int64_t rawValue() const { return rawValue_; }
    constexpr bool contains(HotkeyModifiers members) const
    {
        return (rawValue_ & members.rawValue_) == members.rawValue_;
    }

    // Control, Alt or Super: the key press is a shortcut of the application
    // in front. Shift alone is none.
    bool containsShortcutModifier() const
    {
        return contains(control) || contains(option) || contains(command);
    }

    constexpr HotkeyModifiers operator|(HotkeyModifiers other) const
    {
        return HotkeyModifiers(rawValue_ | other.rawValue_);
    }

    bool operator==(const HotkeyModifiers&) const = default;

private:
    std::int64_t rawValue_ = 0;
};

inline constexpr HotkeyModifiers HotkeyModifiers::command{1};
inline constexpr HotkeyModifiers HotkeyModifiers::control{2};
inline constexpr HotkeyModifiers HotkeyModifiers::option{4};
inline constexpr HotkeyModifiers HotkeyModifiers::shift{8};
