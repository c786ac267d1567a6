#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

// JSON as UTF-8 text. Nothing when a string in it is not valid UTF-8, the one
// way encoding can fail.
namespace JsonText {

// On one line, as the preferences keep it.
std::optional<std::string> compact(const nlohmann::json& value);
// One member per line, indented, members sorted by key at every level, with a
// final line break: the form of files a person may open and edit.
std::optional<std::string> pretty(const nlohmann::json& value);

} // namespace JsonText
