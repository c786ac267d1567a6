#pragma once

#include <array>
#include <optional>
#include <string_view>

enum class ChordMode { off, triad, seventh, ninth, eleventh };

namespace ChordModes {

inline constexpr std::array<ChordMode, 5> allCases{ChordMode::off, ChordMode::triad, ChordMode::seventh,
                                                   ChordMode::ninth, ChordMode::eleventh};

// The raw value is also the text shown for the mode.
std::string_view rawValue(ChordMode mode);
std::optional<ChordMode> fromRawValue(std::string_view raw);
// Thirds stacked by a key: the case's index plus 2 (3 for a triad).
int stackedThirds(ChordMode mode);

} // namespace ChordModes
