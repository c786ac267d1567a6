#include "storage/JsonText.h"

#include <nlohmann/json.hpp>

namespace {

std::optional<std::string> dumped(const nlohmann::json& value, int indent)
{
    try {
        return value.dump(indent);
    } catch (const nlohmann::json::type_error&) {
        return std::nullopt;
    }
}

} // namespace

namespace JsonText {

std::optional<std::string> compact(const nlohmann::json& value)
{
    return dumped(value, -1);
}

std::optional<std::string> pretty(const nlohmann::json& value)
{
    // nlohmann::json keeps object members in a sorted map, so every level
    // comes out sorted by key.
    auto text = dumped(value, 2);
    if (text)
        *text += '\n';
    return text;
}

} // namespace JsonText
