#pragma once

#include <cstdint>
#include <optional>

// Linux names a key by its evdev code plus 8, the XKB key code that X11 and
// Wayland deliver alike. The project names keys by its own physical key codes
// (those of PhysicalKeyMapper), so that the key tables, the caret codes 10 and
// 50 and stored hotkeys mean the same on every platform; capture translates at
// the edge with these functions.
namespace LinuxKeyCodes {

// Keys without a counterpart among the project's codes keep their own code
// above this base, so they can still be recorded and matched on Linux.
inline constexpr std::int64_t unmappedBase = 0x10000;

std::int64_t toProjectKeyCode(std::uint32_t xkbKeyCode);
// None for the project codes no Linux key produces, such as 10: the key left
// of "1" is code 50 on Linux keyboards of both types.
std::optional<std::uint32_t> toXkbKeyCode(std::int64_t projectKeyCode);

} // namespace LinuxKeyCodes
