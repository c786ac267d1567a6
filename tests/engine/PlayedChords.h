#pragma once

#include "engine/ClavioState.h"
#include "engine/MidiNoteEngine.h"
#include "engine/ScaleEngine.h"

#include <string>
#include <vector>

// The chords the engine plays, as the chord tests walk through them.
struct PlayedChord {
    std::string scale;
    std::string key;
    ClavioState state;
    // The pitch class of the key's own note: the root of the chord it stands for.
    int root = 0;
    std::vector<int> notes;
};

// A state that plays `scale`'s chords of `mode` at `complexity`, untrimmed.
ClavioState chordsOf(const ScaleDefinition& scale, ChordMode mode, int complexity);

// Every scale and chord mode, every key signature root of `rootSemitones`,
// every complexity of `complexities` and every key, once per distinct chord
// of a key signature.
std::vector<PlayedChord> everyPlayedChord(const MidiNoteEngine& engine, const std::vector<int>& rootSemitones,
                                          const std::vector<int>& complexities);

// Whether some candidate name on the chord's own root spells its notes,
// exactly or, unless `exactly`, but for the tensions no name carries.
bool aNameSpellsItOnItsRoot(const PlayedChord& chord, bool exactly);

// "Major on 0 seventh complexity 65 key "a" plays 60 64 67 71".
std::string described(const PlayedChord& chord);
