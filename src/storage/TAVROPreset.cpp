#include "storage/TAVROPreset.h"

#include <nlohmann/json.hpp>

const TAVROPreset& TAVROPreset::defaultPreset()
{
    // The built-in settings are the record's own defaults: C chromatic from
    // middle C, velocity 100 with a humanise of 7, chords off, QWERTZ.
    static const TAVROPreset preset{"default", "Default", ClavioState{}, true};
    return preset;
}

namespace TAVROPresetCoding {

using nlohmann::json;

json encode(const TAVROPreset& preset)
{
    return json{
        {"id", preset.id},
        {"name", preset.name},
        {"state", ClavioStateCoding::encode(preset.state)},
        {"isBuiltIn", preset.isBuiltIn},
    };
}

namespace {

const std::string* stringMember(const json& object, const char* name)
{
    const auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

std::string mustBe(const char* name, const char* kind)
{
    return std::string("member \"") + name + "\" must be " + kind;
}

} // namespace

DecodeResult decode(const json& object)
{
    if (!object.is_object())
        return {std::nullopt, "a preset must be a JSON object"};
    const std::string* id = stringMember(object, "id");
    if (!id)
        return {std::nullopt, mustBe("id", "a string")};
    const std::string* name = stringMember(object, "name");
    if (!name)
        return {std::nullopt, mustBe("name", "a string")};
    const auto isBuiltIn = object.find("isBuiltIn");
    if (isBuiltIn == object.end() || !isBuiltIn->is_boolean())
        return {std::nullopt, mustBe("isBuiltIn", "true or false")};
    const auto state = object.find("state");
    if (state == object.end() || !state->is_object())
        return {std::nullopt, mustBe("state", "an object")};
    auto decodedState = ClavioStateCoding::decode(*state);
    if (!decodedState.state)
        return {std::nullopt, "in \"state\": " + decodedState.error};
    return {TAVROPreset{*id, *name, *decodedState.state, isBuiltIn->get<bool>()}, {}};
}

json encodeList(const std::vector<TAVROPreset>& presets)
{
    json array = json::array();
    for (const TAVROPreset& preset : presets)
        array.push_back(encode(preset));
    return array;
}

std::optional<std::vector<TAVROPreset>> decodeList(const json& array)
{
    if (!array.is_array())
        return std::nullopt;
    std::vector<TAVROPreset> presets;
    for (const json& entry : array) {
        auto decoded = decode(entry);
        if (!decoded.preset)
            return std::nullopt;
        presets.push_back(std::move(*decoded.preset));
    }
    return presets;
}

} // namespace TAVROPresetCoding
