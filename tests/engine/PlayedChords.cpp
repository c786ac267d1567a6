#include "PlayedChords.h"

#include "ChordSpelling.h"
#include "engine/ChordDetector.h"

#include <set>
#include <tuple>

ClavioState chordsOf(const ScaleDefinition& scale, ChordMode mode, int complexity)
{
    ClavioState state;
    state.scaleName = scale.name;
    state.chordMode = mode;
    state.voicingComplexity = complexity;
    state.maxChordNotes = 0;
    state.humanizeVelocity = 0;
    state.keyboardLayout = KeyboardLayoutKind::qwerty;
    return state;
}

std::vector<PlayedChord> everyPlayedChord(const MidiNoteEngine& engine, const std::vector<int>& rootSemitones,
                                          const std::vector<int>& complexities)
{
    std::vector<PlayedChord> chords;
    std::set<std::tuple<std::string, int, int, std::vector<int>>> seen;
    for (const auto& scale : ScaleEngine::scales()) {
        for (const int rootSemitone : rootSemitones) {
            for (const auto mode : ChordModes::allCases) {
                if (mode == ChordMode::off)
                    continue;
                for (const int complexity : complexities) {
                    auto state = chordsOf(scale, mode, complexity);
                    state.rootSemitone = rootSemitone;
                    auto single = state;
                    single.chordMode = ChordMode::off;
                    for (const auto& row : engine.layout().rows) {
                        for (const auto& key : row.keys) {
                            auto notes = engine.notesForKey(key, state);
                            const int root = ScaleEngine::pitchClass(engine.notesForKey(key, single).front());
                            if (!seen.insert({scale.name, rootSemitone, root, notes}).second)
                                continue;
                            chords.push_back({scale.name, key, state, root, std::move(notes)});
                        }
                    }
                }
            }
        }
    }
    return chords;
}

std::string described(const PlayedChord& chord)
{
    std::string text = chord.scale + " on " + std::to_string(chord.state.rootSemitone) + " " +
                       std::string(ChordModes::rawValue(chord.state.chordMode)) + " complexity " +
                       std::to_string(chord.state.voicingComplexity) + " key \"" + chord.key + "\" plays";
    for (const int note : chord.notes)
        text += " " + std::to_string(note);
    return text;
}

bool aNameSpellsItOnItsRoot(const PlayedChord& chord, bool exactly)
{
    for (const auto& candidate : ChordDetector::candidates(chord.notes, false)) {
        if (candidate.scored.match.rootPitchClass != chord.root)
            continue;
        const auto fit = ChordSpelling::fit(candidate.scored.match.name, chord.notes);
        if (fit == ChordSpelling::Fit::exact || (!exactly && fit == ChordSpelling::Fit::upToTensions))
            return true;
    }
    return false;
}
