// The bass note stands on the root the detector finds, so for every chord a
// key can play the detector must find the root of the chord the key stands
// for, the note of the key itself.
#include "ChordSpelling.h"
#include "PlayedChords.h"
#include "engine/ChordDetector.h"
#include "engine/MidiNoteEngine.h"
#include "engine/ScaleEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <numeric>

namespace {

struct Exception {
    std::string reason;
    bool (*applies)(const PlayedChord&, const std::optional<ChordMatch>&);
};

const std::vector<Exception>& exceptions()
{
    static const std::vector<Exception> list{
        {"the notes are exactly another chord's notes, read from the bass (C E G A is C6 as well as Am7; "
         "G B D E F A is G13 as well as Em11b9)",
         [](const PlayedChord& chord, const std::optional<ChordMatch>& match) {
             return match && ChordSpelling::fit(match->name, chord.notes) == ChordSpelling::Fit::exact;
         }},
        {"two notes a whole tone apart form no chord: the tenth voicing where the scale's next-but-one degree "
         "is a whole tone up (every degree of Chromatic, F of Blues Minor)",
         [](const PlayedChord& chord, const std::optional<ChordMatch>& match) {
             const auto classes = ChordSpelling::pitchClasses(chord.notes);
             const auto second = ChordSpelling::PitchClasses().set(static_cast<std::size_t>(chord.root)).set(
                 static_cast<std::size_t>(ScaleEngine::pitchClass(chord.root + 2)));
             return !match && classes == second;
         }},
        {"stacked whole tones of Chromatic make a whole-tone set, which no name spells on the key's root",
         [](const PlayedChord& chord, const std::optional<ChordMatch>&) {
             return chord.scale == "Chromatic" && !aNameSpellsItOnItsRoot(chord, false);
         }},
        {"the seventh degree of Harmonic and Melodic Minor stacks a diminished eleventh (a major third above "
         "the root) over its minor third, which no name holds",
         [](const PlayedChord& chord, const std::optional<ChordMatch>&) {
             return (chord.scale == "Harmonic Minor" || chord.scale == "Melodic Minor") && chord.root == 11 &&
                    !aNameSpellsItOnItsRoot(chord, false);
         }},
        {"the augmented major seventh chord on the third degree of Harmonic and Melodic Minor has no name with "
         "its eleventh (\"maj9#5\" leaves it unnamed); with its third in the bass the score reads it from there",
         [](const PlayedChord& chord, const std::optional<ChordMatch>&) {
             return (chord.scale == "Harmonic Minor" || chord.scale == "Melodic Minor") && chord.root == 3 &&
                    !aNameSpellsItOnItsRoot(chord, false);
         }},
    };
    return list;
}

std::string described(const PlayedChord& chord, const std::optional<ChordMatch>& match)
{
    return described(chord) + ", named " + (match ? "\"" + match->name + "\"" : "nothing");
}

TEST(ChordRoots, EveryChordAKeyPlaysHasTheKeysRootUnderItsBassNote)
{
    MidiNoteEngine engine(KeyboardLayout::scaleRowsQWERTY());
    std::map<std::size_t, std::pair<int, std::string>> excused;
    std::vector<int> complexities(101);
    std::iota(complexities.begin(), complexities.end(), 0);
    const auto chords = everyPlayedChord(engine, {0}, complexities);
    for (const auto& chord : chords) {
        const auto match = ChordDetector::detect(chord.notes);
        auto withBass = chord.state;
        withBass.bassNoteEnabled = true;
        engine.keyDown(chord.key, withBass);
        const auto bass = engine.currentBassNote();
        engine.keyUp(chord.key, withBass);
        if (match && match->rootPitchClass == chord.root) {
            ASSERT_TRUE(bass.has_value()) << described(chord, match);
            EXPECT_EQ(ScaleEngine::pitchClass(*bass), chord.root) << described(chord, match);
            continue;
        }
        const auto& list = exceptions();
        const auto exception = std::find_if(list.begin(), list.end(), [&](const Exception& e) {
            return e.applies(chord, match);
        });
        if (exception == list.end()) {
            ADD_FAILURE() << described(chord, match) << "; root " << ChordDetector::noteNames[chord.root];
            continue;
        }
        auto& [count, example] = excused[static_cast<std::size_t>(exception - list.begin())];
        if (count++ == 0)
            example = described(chord, match);
    }
    std::cout << chords.size() << " distinct chords\n";
    for (const auto& [index, counted] : excused)
        std::cout << counted.first << " excused: " << exceptions()[index].reason << "\n  e.g. " << counted.second
                  << "\n";
}

// A keycap and the name of the chord its key plays spell the root alike, in
// every key: the name's root is the key's own name for that pitch class.
TEST(ChordRoots, ChordNamesSpellTheirRootAsTheKeycapsDo)
{
    MidiNoteEngine engine(KeyboardLayout::scaleRowsQWERTY());
    std::vector<int> roots(12);
    std::iota(roots.begin(), roots.end(), 0);
    for (const auto& chord : everyPlayedChord(engine, roots, {0, 25, 50, 75, 100})) {
        const auto match = ChordDetector::detect(chord.notes);
        if (!match)
            continue;
        const auto names = ScaleEngine::keySpelling(chord.state.rootSemitone, chord.scale);
        const std::string rootName(names[static_cast<std::size_t>(match->rootPitchClass)]);
        const auto name = ChordDetector::displayName(chord.notes, names);
        const std::string context = described(chord) + ", named " + name;
        ASSERT_EQ(name.substr(0, rootName.size()), rootName) << context;
        const char next = name.size() > rootName.size() ? name[rootName.size()] : ' ';
        ASSERT_TRUE(next != '#' && next != 'b') << context;
        if (match->rootPitchClass == chord.root) {
            ASSERT_EQ(ScaleEngine::pitchName(chord.root, names), rootName) << context;
        }
    }
}

} // namespace
