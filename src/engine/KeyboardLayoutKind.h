#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

enum class KeyboardLayoutKind { qwertz, qwerty };

namespace KeyboardLayoutKinds {

inline constexpr std::array<KeyboardLayoutKind, 2> allCases{KeyboardLayoutKind::qwertz,
                                                            KeyboardLayoutKind::qwerty};

std::string_view rawValue(KeyboardLayoutKind kind);
// Case-sensitive: "qwerty" is not a layout.
std::optional<KeyboardLayoutKind> fromRawValue(std::string_view raw);
std::string_view displayText(KeyboardLayoutKind kind);

} // namespace KeyboardLayoutKinds
