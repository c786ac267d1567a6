#pragma once

#include "engine/HotkeyKey.h"
#include "engine/HotkeyModifiers.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>

// The hotkey that switches Global Play on and off.
struct GlobalPlayHotkeySettings {
    // One lower-case character once normalised.
    QString key = QString::fromUtf8(HotkeyKey::defaultKey);
    // The hardware key code recorded with the hotkey, if any.
    std::optional<std::int64_t> keyCode;
    HotkeyModifiers modifiers;

    bool operator==(const GlobalPlayHotkeySettings&) const = default;
};

// The stored record: "key" and "modifiersRawValue" required, "keyCode"
// optional (absent or null for none).
namespace GlobalPlayHotkeyCoding {

// The key normalised; "keyCode" left out when there is none.
nlohmann::json encode(const GlobalPlayHotkeySettings& settings);
// The key comes back normalised.
std::optional<GlobalPlayHotkeySettings> decode(const nlohmann::json& record);

} // namespace GlobalPlayHotkeyCoding
