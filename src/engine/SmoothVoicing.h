#pragma once

#include "engine/ClavioState.h"

#include <chrono>
#include <vector>

// Smooth: a chord led from the one before, as a pianist moves the hand. The
// chord keeps the tones its key builds; only their octaves are chosen.
namespace SmoothVoicing {

// After this long with no chord sounding the hand starts again from the
// key's own voicing.
inline constexpr std::chrono::milliseconds idleReset{2000};
// Led chords stay within this many semitones either side of the centre.
inline constexpr int windowReach = 9;

// The centre the settings choose, bounded to C3...C6 and moved by the octave
// setting with every other note.
int center(const ClavioState& state);

// How far a chord lies from the one before: the sum, over its notes, of each
// note's distance to the nearest note of `previous`.
int movement(const std::vector<int>& chord, const std::vector<int>& previous);

// The voicings a chord may take: below the spread threshold each close
// position inversion of its pitch classes that lies in the window; from it
// the spread shape as the key voices it, moved by whole octaves to where its
// average lies in the window.
std::vector<std::vector<int>> candidates(const std::vector<int>& home, const ClavioState& state);

// The candidate that moves least from `previous` (ties: the smaller move of
// the top voice, then the average nearer the centre, then the lower one);
// `home`, the key's own voicing, when there is no previous chord or no
// candidate.
std::vector<int> led(const std::vector<int>& home, const std::vector<int>& previous, const ClavioState& state);

} // namespace SmoothVoicing
