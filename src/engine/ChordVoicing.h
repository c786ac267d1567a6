#pragma once

#include "engine/KeyboardLayout.h"
#include "engine/ScaleEngine.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct ClavioState;

enum class ChordToneRole { root = 0, third = 1, fifth = 2, seventh = 3, ninth = 4, eleventh = 5 };

struct ChordTone {
    ChordToneRole role = ChordToneRole::root;
    int note = 0;

    bool operator==(const ChordTone&) const = default;
};

// Draws an integer uniformly from lower...upper, both included.
using UniformDraw = std::function<std::int64_t(std::int64_t lower, std::int64_t upper)>;

// A uniform generator seeded from the system, for the application.
UniformDraw systemUniformDraw();

// How one key's chord is built, spread and limited, its bass note and the
// humanised velocity of a note-on.
namespace ChordVoicing {

std::optional<ChordToneRole> roleFromRawValue(std::int64_t raw);

// The chord half of a key's notes: ascending, distinct, limited.
std::vector<int> chordNotes(const KeyPosition& position, const ClavioState& state);

std::vector<ChordTone> chordTones(const std::vector<int>& baseNotes, std::int64_t complexity,
                                  const KeyPosition& position, const ClavioState& state,
                                  const ScaleDefinition& scale);

std::vector<int> firstInversion(const std::vector<ChordTone>& tones);
std::vector<int> tenthVoicing(const std::vector<ChordTone>& tones);
std::vector<int> openVoicing(const std::vector<ChordTone>& tones);
std::vector<int> openSeventhVoicing(const std::vector<ChordTone>& tones);
std::vector<int> upperColorVoicing(const std::vector<ChordTone>& tones, bool includesEleventh);

std::vector<int> limitedChordNotes(const std::vector<int>& notes, const ClavioState& state);
std::vector<int> musicallyTrimmed(const std::vector<int>& notes, std::int64_t keeping);

std::optional<int> bassNote(const std::vector<int>& notes, const ClavioState& state);
int humanizedVelocity(const ClavioState& state, const UniformDraw& draw);

} // namespace ChordVoicing
