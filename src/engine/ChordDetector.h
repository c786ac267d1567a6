#pragma once

#include "engine/ChordPatterns.h"
#include "engine/ScaleEngine.h"

#include <optional>
#include <string>
#include <vector>

struct ChordMatch {
    std::string name;
    int rootPitchClass = 0;

    bool operator==(const ChordMatch&) const = default;
};

struct ScoredChordMatch {
    ChordMatch match;
    int score = 0;
};

// One pattern fitted at one root, as `bestMatch` weighs it.
struct ChordCandidate {
    ScoredChordMatch scored;
    bool spellsNotes = false;
};

namespace ChordDetector {

extern const ScaleEngine::PitchNames noteNames;
extern const ScaleEngine::PitchNames flatNoteNames;

// "-" for no notes, the note name for one pitch class, else the chord name or
// "Unknown".
std::string displayName(const std::vector<int>& notes, bool preferFlats);
// The same, the root and single notes named as the key names them, so that a
// chord's name starts with the name of the key that plays it.
std::string displayName(const std::vector<int>& notes, const ScaleEngine::PitchNames& keyNames);
std::optional<ChordMatch> detect(const std::vector<int>& midiNotes);

// `notes` are distinct and ascending; `pitchClasses` are their distinct pitch
// classes in the order candidate roots are tried.
std::optional<ScoredChordMatch> bestMatch(const std::vector<int>& notes, const std::vector<int>& pitchClasses,
                                          std::optional<int> bassPitchClass, bool preferFlats);
std::optional<ScoredChordMatch> bestMatch(const std::vector<int>& notes, const std::vector<int>& pitchClasses,
                                          std::optional<int> bassPitchClass, const ScaleEngine::PitchNames& rootNames);

// Every pattern that fits the notes at any root, with the lowest note as
// bass, in the order `bestMatch` tries them.
std::vector<ChordCandidate> candidates(const std::vector<int>& midiNotes, bool preferFlats);

bool usesUpperExtension(int interval, const std::vector<int>& notes, int rootPitchClass);
std::string appendedAddedTones(const std::vector<int>& tones, const std::string& suffix,
                               const std::vector<int>& notes, int rootPitchClass);

} // namespace ChordDetector
