#pragma once

#include "HotkeyKey.h"
#include "HotkeyModifiers.h"

#include <QString>

#include <cstdint>
#include <optional>

// The hotkey that switches Global Play on and off.
struct GlobalPlayHotkeySettings {
    // One lower-case character once normalised.
    QString key = HotkeyKey::defaultKey;
    // The hardware key code recorded with the hotkey, if any.
    std::optional<std::int64_t> keyCode;
    HotkeyModifiers modifiers;

    bool operator==(const GlobalPlayHotkeySettings&) const = default;
};
