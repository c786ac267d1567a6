#pragma once

#include "engine/ClavioState.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

// A named, complete set of performance settings. The selection is stored by
// id: "default" for the built-in preset, an upper-case UUID for one the user
// saved, or whatever id a loaded preset file holds.
struct TAVROPreset {
    std::string id;
    std::string name;
    ClavioState state;
    bool isBuiltIn = false;

    bool operator==(const TAVROPreset&) const = default;

    // The one built-in preset, "Default".
    static const TAVROPreset& defaultPreset();
};

// The JSON form shared by the stored preset list and preset files: an object
// with "id", "name", "state" and "isBuiltIn", all four required.
namespace TAVROPresetCoding {

struct DecodeResult {
    std::optional<TAVROPreset> preset;
    // Says what is wrong when decoding failed.
    std::string error;
};

nlohmann::json encode(const TAVROPreset& preset);
DecodeResult decode(const nlohmann::json& object);

nlohmann::json encodeList(const std::vector<TAVROPreset>& presets);
// Nothing when the value is not an array or one entry does not decode.
std::optional<std::vector<TAVROPreset>> decodeList(const nlohmann::json& array);

} // namespace TAVROPresetCoding
