#pragma once

#include "KeyboardLayoutKind.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

// Maps the project's physical key codes (the same numbers on every platform;
// capture code translates the platform's own codes into them) to the key
// identifier that key carries in a layout.
namespace PhysicalKeyMapper {

using Table = std::map<std::int64_t, std::string>;

const Table& qwerty();
const Table& qwertz();
const Table& table(KeyboardLayoutKind layout);

std::optional<std::string> character(std::int64_t keyCode, KeyboardLayoutKind layout);

} // namespace PhysicalKeyMapper
