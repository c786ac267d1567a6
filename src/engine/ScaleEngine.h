#pragma once

#include "engine/KeyboardLayout.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ClavioState;

struct ScaleDefinition {
    std::string name;
    std::vector<int> intervals;

    bool operator==(const ScaleDefinition&) const = default;
};

namespace ScaleEngine {

const std::vector<ScaleDefinition>& scales();
// Exact, case-sensitive match; anything else plays as the first scale.
const ScaleDefinition& scale(std::string_view named);

// The name of every pitch class 0..11. Names are a letter followed by "#"
// or "b" once per semitone raised or lowered; a double sharp is shown as
// "##" and a double flat as "bb", in the same plain text as the rest.
using PitchNames = std::array<std::string_view, 12>;

std::string noteName(std::int64_t midiNote, bool preferFlats);
std::string pitchName(std::int64_t midiNote, bool preferFlats);
bool preferFlats(std::int64_t rootSemitone, std::string_view scaleName);

// How a key names its notes: each note of a seven-note scale (of the parent
// key for the others) takes its own letter counted from the root's letter,
// the root spelled so that the key signature needs the fewer accidentals;
// every other note, and a tie, follows `preferFlats`.
PitchNames keySpelling(std::int64_t rootSemitone, std::string_view scaleName);
// The octave number is that of the name's letter, so 59 spelled "Cb" is "Cb4".
std::string noteName(std::int64_t midiNote, const PitchNames& names);
std::string pitchName(std::int64_t midiNote, const PitchNames& names);

// The note `stepOffset` scale degrees above the key, `extraOctaves` higher,
// clamped to 0..127.
int scaleStepNote(const KeyPosition& position, const ClavioState& state, const ScaleDefinition& scale,
                  std::int64_t stepOffset, std::int64_t extraOctaves);

// Pitch class 0..11 of any integer, negative ones included.
int pitchClass(std::int64_t value);

} // namespace ScaleEngine
