#pragma once

#include "engine/Hotkey.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>

// The stored record of the Global Play hotkey: "key" and "modifiersRawValue"
// required, "keyCode" optional (absent or null for none).
namespace GlobalPlayHotkeyCoding {

// The key normalised; "keyCode" left out when there is none.
nlohmann::json encode(const Hotkey& hotkey);
// The key comes back normalised.
std::optional<Hotkey> decode(const nlohmann::json& record);

} // namespace GlobalPlayHotkeyCoding
