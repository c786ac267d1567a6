#pragma once

#include <bitset>
#include <optional>
#include <string_view>
#include <vector>

// How a player reads a chord name, kept apart from the detector's own
// naming so the two can be held against each other: "Cmaj9 add4" is C with
// the intervals 0 2 4 5 7 11, "Am7" is A with 0 3 7 10.
namespace ChordSpelling {

using PitchClasses = std::bitset<12>;

struct Reading {
    int root = 0;
    // Intervals above the root.
    PitchClasses named;
};

// Nothing for a text that is no chord name (a note name, "-", "Unknown").
std::optional<Reading> read(std::string_view name);

enum class Fit {
    // Names every sounding pitch class and none that is silent; a perfect
    // fifth may be left out, as in "C9" without G.
    exact,
    // Exact but for tensions the name leaves out that sound an octave or
    // more above the root of a named seventh chord: a minor ninth, and beside
    // a sounding fifth a sharp eleventh or flat thirteenth.
    upToTensions,
    // Leaves a sounding pitch class out or names a silent one.
    none,
};

Fit fit(std::string_view name, const std::vector<int>& notes);

// The pitch classes of `notes` as a set.
PitchClasses pitchClasses(const std::vector<int>& notes);

} // namespace ChordSpelling
