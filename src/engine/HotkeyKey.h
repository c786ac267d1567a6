#pragma once

#include <string>
#include <string_view>

// The hotkey's character as it is stored, shown and matched, in UTF-8.
namespace HotkeyKey {

inline constexpr std::string_view defaultKey = "^";

// White space trimmed from both ends, reduced to the last user-perceived
// character and lower-cased; "^" when nothing is left.
std::string normalized(std::string_view key);

} // namespace HotkeyKey
