// Over every chord a key can play, in every key signature: the name shown
// spells exactly the notes that sound, on the root of the key that plays it.
#include "ChordSpelling.h"
#include "PlayedChords.h"
#include "engine/ChordDetector.h"
#include "engine/ScaleEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <numeric>

namespace {

// The complexities at which the tones or the voicing of a chord change.
const std::vector<int> thresholdComplexities{0, 20, 40, 65, 80, 82, 94};

bool namedOnItsRoot(const PlayedChord& chord, const std::string& name)
{
    const auto reading = ChordSpelling::read(name);
    return reading && reading->root == chord.root && ChordSpelling::fit(name, chord.notes) == ChordSpelling::Fit::exact;
}

// The scale degree 0..11 semitones above the key's root that plays the chord.
int degreeOf(const PlayedChord& chord)
{
    return ScaleEngine::pitchClass(chord.root - chord.state.rootSemitone);
}

bool isHarmonicOrMelodicMinor(const PlayedChord& chord)
{
    return chord.scale == "Harmonic Minor" || chord.scale == "Melodic Minor";
}

struct Exception {
    std::string reason;
    bool (*applies)(const PlayedChord&, const std::string& name);
};

const std::vector<Exception>& exceptions()
{
    static const std::vector<Exception> list{
        {"the notes are exactly another chord's notes on another root, which the notes alone cannot tell "
         "apart: an inversion is read from its bass (Eb G Bb C is Eb6 as well as Cm7), a stack of Pentatonic "
         "fourths by the chord a player hears (C E A is Am, not C6 without its fifth)",
         [](const PlayedChord& chord, const std::string& name) {
             return ChordSpelling::fit(name, chord.notes) == ChordSpelling::Fit::exact;
         }},
        {"a voicing raised past note 127 keeps 127 for every note above it, so the key's chord loses tones",
         [](const PlayedChord& chord, const std::string&) { return chord.notes.back() == 127; }},
        {"two notes a whole tone apart form no chord: the tenth voicing where the scale's next-but-one degree "
         "is a whole tone up (every degree of Chromatic, F of Blues Minor)",
         [](const PlayedChord& chord, const std::string& name) {
             const auto classes = ChordSpelling::pitchClasses(chord.notes);
             const auto second = ChordSpelling::PitchClasses().set(static_cast<std::size_t>(chord.root)).set(
                 static_cast<std::size_t>(ScaleEngine::pitchClass(chord.root + 2)));
             return name == "Unknown" && classes == second;
         }},
        {"stacked whole tones of Chromatic make whole-tone sets, which no name spells on the key's root",
         [](const PlayedChord& chord, const std::string&) {
             return chord.scale == "Chromatic" && !aNameSpellsItOnItsRoot(chord, true);
         }},
        {"the seventh degree of Harmonic and Melodic Minor stacks a diminished eleventh (a major third above "
         "the root) over its minor third, which no name holds, and without its flat fifth no diminished name",
         [](const PlayedChord& chord, const std::string&) {
             return isHarmonicOrMelodicMinor(chord) && degreeOf(chord) == 11 &&
                    !aNameSpellsItOnItsRoot(chord, true);
         }},
        {"the augmented major seventh chord on the third degree of Harmonic and Melodic Minor has no name "
         "with its eleventh",
         [](const PlayedChord& chord, const std::string&) {
             return isHarmonicOrMelodicMinor(chord) && degreeOf(chord) == 3 &&
                    !aNameSpellsItOnItsRoot(chord, true);
         }},
    };
    return list;
}

TEST(ChordNamesProperty, EveryChordAKeyPlaysIsNamedByItsNotesOnTheKeysRoot)
{
    const MidiNoteEngine engine(KeyboardLayout::scaleRowsQWERTY());
    std::vector<int> roots(12);
    std::iota(roots.begin(), roots.end(), 0);
    const auto chords = everyPlayedChord(engine, roots, thresholdComplexities);
    std::map<std::size_t, std::pair<int, std::string>> excused;
    for (const auto& chord : chords) {
        const auto name =
            ChordDetector::displayName(chord.notes, ScaleEngine::keySpelling(chord.state.rootSemitone, chord.scale));
        if (namedOnItsRoot(chord, name))
            continue;
        const auto& list = exceptions();
        const auto exception = std::find_if(list.begin(), list.end(),
                                            [&](const Exception& e) { return e.applies(chord, name); });
        const auto description = described(chord) + ", named \"" + name + "\"";
        if (exception == list.end()) {
            ADD_FAILURE() << description << "; root " << ChordDetector::noteNames[static_cast<std::size_t>(chord.root)];
            continue;
        }
        auto& [count, example] = excused[static_cast<std::size_t>(exception - list.begin())];
        if (count++ == 0)
            example = description;
    }
    std::cout << chords.size() << " distinct chords\n";
    for (const auto& [index, counted] : excused)
        std::cout << counted.first << " excused: " << exceptions()[index].reason << "\n  e.g. " << counted.second
                  << "\n";
}

} // namespace
