#pragma once

#include "engine/HotkeyModifiers.h"
#include "engine/KeyboardLayoutKind.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

// The hotkey that switches Global Play on and off: as it is stored, shown,
// and matched against a key press by both capture paths.
struct Hotkey {
    static constexpr std::string_view defaultKey = "^";
    // The key at the left end of the number row, which carries "^" on QWERTZ
    // keyboards: ISO (10) and ANSI (50) keyboards.
    static inline const std::set<std::int64_t> caretKeyCodes{10, 50};

    // The key's character in UTF-8, one lower-cased character once
    // normalised.
    std::string key{defaultKey};
    // The hardware key code recorded with the hotkey, if any.
    std::optional<std::int64_t> keyCode;
    HotkeyModifiers modifiers;

    // White space trimmed from both ends, reduced to the last user-perceived
    // character and lower-cased; "^" when nothing is left.
    static std::string normalizedKey(std::string_view key);
    // The same hotkey with its key normalised, as matching expects it.
    Hotkey normalized() const;

    // The modifiers must match exactly. A recorded key code decides alone;
    // otherwise "^" stands for the caret codes and any other key for the key
    // carrying it in the layout. The key must be normalised.
    bool matches(std::int64_t pressedKeyCode, HotkeyModifiers pressedModifiers, KeyboardLayoutKind layout) const;
    // The key codes that can match in the layout.
    std::set<std::int64_t> keyCodes(KeyboardLayoutKind layout) const;

    bool operator==(const Hotkey&) const = default;
};
