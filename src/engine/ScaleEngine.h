#pragma once

#include "engine/KeyboardLayout.h"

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

std::string noteName(std::int64_t midiNote, bool preferFlats);
std::string pitchName(std::int64_t midiNote, bool preferFlats);
bool preferFlats(std::int64_t rootSemitone, std::string_view scaleName);

// The note `stepOffset` scale degrees above the key, `extraOctaves` higher,
// clamped to 0..127.
int scaleStepNote(const KeyPosition& position, const ClavioState& state, const ScaleDefinition& scale,
                  std::int64_t stepOffset, std::int64_t extraOctaves);

// Pitch class 0..11 of any integer, negative ones included.
int pitchClass(std::int64_t value);

} // namespace ScaleEngine
