#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

// A set of intervals 0..11 above a root.
using IntervalSet = std::bitset<12>;

struct ChordPattern {
    IntervalSet required;
    IntervalSet optional;
    std::string suffix;
    int priority = 0;
    bool allowsExtensionNaming = false;

    bool operator==(const ChordPattern&) const = default;
};

// The chord detector's table of the chords it names, apart from the rules
// that fit them to the notes and name the winner.
namespace ChordDetector {

const std::vector<ChordPattern>& patterns();
// Those of the first pattern with that suffix; a major triad's for a suffix
// the table lacks.
IntervalSet requiredIntervals(std::string_view suffix);

} // namespace ChordDetector
