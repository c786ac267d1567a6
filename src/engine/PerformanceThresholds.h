#pragma once

#include <cstdint>

// Numbers that several layers must agree on: the strum planner and the strum
// lights share one step bound, and the voicing, the chord mode and the shape
// name beside the complexity slider share the complexity thresholds. The
// window's sliders and menus offer the ranges the engine plays.

namespace StrumBounds {

// A strum step is at most this long in either direction.
inline constexpr std::int64_t maximumStepMilliseconds = 50;

} // namespace StrumBounds

namespace VelocityBounds {

// A note-on's velocity, humanised or not, stays within these.
inline constexpr std::int64_t lowest = 1;
inline constexpr std::int64_t highest = 127;

} // namespace VelocityBounds

namespace HumanizeBounds {

// The widest random step either way from the chosen velocity.
inline constexpr std::int64_t highest = 30;

} // namespace HumanizeBounds

namespace MidiChannels {

// The channels a setting can choose, numbered from 1.
inline constexpr std::int64_t count = 16;

} // namespace MidiChannels

namespace OctaveBounds {

// The octaves the menus offer and the octave keys step through.
inline constexpr std::int64_t lowest = -2;
inline constexpr std::int64_t highest = 3;
inline constexpr std::int64_t highestMelody = 2;

} // namespace OctaveBounds

namespace MidiPrograms {

// A program change's number, as sent.
inline constexpr std::int64_t lowest = 0;
inline constexpr std::int64_t highest = 127;

} // namespace MidiPrograms

namespace ChordComplexity {

// From here a key's chord gains a seventh, a ninth, an eleventh: the tone
// count, the chord mode and the shape name all step at these values.
inline constexpr std::int64_t seventh = 65;
inline constexpr std::int64_t ninth = 80;
inline constexpr std::int64_t eleventh = 94;

// From here the voicing spreads into a tenth, the shape name says so too.
inline constexpr std::int64_t tenth = 40;

// The voicing leaves close position a little earlier and takes the upper
// colours a little later than the shape name changes: the name rounds to the
// chord a player hears, the voicing to what sounds smooth between them.
inline constexpr std::int64_t invertedVoicing = 20;
inline constexpr std::int64_t invertedName = 25;
inline constexpr std::int64_t upperColorVoicing = 82;

// The slider's range; stored values outside it act as its ends.
inline constexpr std::int64_t lowest = 0;
inline constexpr std::int64_t highest = 100;

} // namespace ChordComplexity

namespace SmoothCenterBounds {

// The note Smooth voices chords around: C3 to C6, E4 unless chosen.
inline constexpr std::int64_t lowest = 48;
inline constexpr std::int64_t highest = 84;
inline constexpr std::int64_t standard = 64;

} // namespace SmoothCenterBounds
