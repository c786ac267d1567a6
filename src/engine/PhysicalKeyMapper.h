#pragma once

#include "engine/KeyboardLayoutKind.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// Maps the project's physical key codes (the same numbers on every platform;
// capture code translates the platform's own codes into them) to the key
// identifier that key carries in a layout.
namespace PhysicalKeyMapper {

using Table = std::map<std::int64_t, std::string>;

const Table& qwerty();
const Table& qwertz();
const Table& table(KeyboardLayoutKind layout);

std::optional<std::string> character(std::int64_t keyCode, KeyboardLayoutKind layout);
// The identifier a key plays with: its character in the layout, or else the
// identifier of the control key it is (ControlKeys), which Shift may change.
std::optional<std::string> playingKey(std::int64_t keyCode, KeyboardLayoutKind layout, bool shift);
// The key code of the key carrying the (lower-case) key identifier in the
// layout; nothing for an identifier the layout does not have.
std::optional<std::int64_t> keyCode(std::string_view character, KeyboardLayoutKind layout);

} // namespace PhysicalKeyMapper
