#pragma once

#include "engine/KeyboardLayoutKind.h"
#include "input/HotkeyText.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <set>

// The hotkey that switches Global Play on and off, as both capture paths
// match it against a key press.
struct ToggleHotkey {
    // The key at the left end of the number row, which carries "^" on QWERTZ
    // keyboards: ISO (10) and ANSI (50) keyboards.
    static inline const std::set<std::int64_t> caretHotkeyCodes{10, 50};

    // One lower-cased character, as HotkeyText::normalizedKey gives it.
    QString key = HotkeyText::defaultKey();
    std::optional<std::int64_t> keyCode;
    HotkeyModifiers modifiers;

    // The modifiers must match exactly. A recorded key code decides alone;
    // otherwise "^" stands for the caret codes and any other key for the key
    // carrying it in the layout.
    bool matches(std::int64_t pressedKeyCode, HotkeyModifiers pressedModifiers, KeyboardLayoutKind layout) const;
    // The key codes that can match in the layout.
    std::set<std::int64_t> keyCodes(KeyboardLayoutKind layout) const;

    bool operator==(const ToggleHotkey&) const = default;
};
