#include "engine/ClavioState.h"
#include "engine/MidiNoteEngine.h"
#include "engine/ScaleEngine.h"

#include <gtest/gtest.h>

namespace {

struct KeyNote {
    KeyboardLayoutKind layout;
    std::string scale;
    std::int64_t root;
    std::string key;
    int note;
};

class SingleNotes : public testing::TestWithParam<KeyNote> {};

TEST_P(SingleNotes, KeyPlaysItsScaleStep)
{
    const auto& c = GetParam();
    ClavioState state;
    state.keyboardLayout = c.layout;
    state.scaleName = c.scale;
    state.rootSemitone = c.root;
    const MidiNoteEngine engine(KeyboardLayout::forKind(c.layout));
    EXPECT_EQ(engine.notesForKey(c.key, state), std::vector<int>{c.note});
}

INSTANTIATE_TEST_SUITE_P(Table, SingleNotes,
                         testing::Values(KeyNote{KeyboardLayoutKind::qwertz, "Chromatic", 0, "y", 48},
                                         KeyNote{KeyboardLayoutKind::qwertz, "Chromatic", 0, "a", 60},
                                         KeyNote{KeyboardLayoutKind::qwertz, "Chromatic", 0, "q", 72},
                                         KeyNote{KeyboardLayoutKind::qwertz, "Chromatic", 0, "1", 84},
                                         KeyNote{KeyboardLayoutKind::qwertz, "Chromatic", 0, "\u00b4", 95},
                                         KeyNote{KeyboardLayoutKind::qwerty, "Major", 2, "k", 74},
                                         KeyNote{KeyboardLayoutKind::qwerty, "Minor Pentatonic", 0, "h", 72},
                                         KeyNote{KeyboardLayoutKind::qwerty, "Minor Pentatonic", 0, "j", 75},
                                         // The eighth home-row key meets the first top-row key.
                                         KeyNote{KeyboardLayoutKind::qwerty, "Major", 0, "k", 72},
                                         KeyNote{KeyboardLayoutKind::qwerty, "Major", 0, "q", 72},
                                         // Case-insensitive lookups of names do not exist.
                                         KeyNote{KeyboardLayoutKind::qwerty, "major", 0, "s", 61}));

TEST(ScaleEngine, ClampsAndSplitNotes)
{
    const MidiNoteEngine engine(KeyboardLayout::scaleRowsQWERTY());
    ClavioState state;
    state.globalOctaveOffset = 5;
    EXPECT_EQ(engine.notesForKey("1", state), std::vector<int>{127});

    ClavioState split;
    split.scaleName = "Major";
    split.splitModeEnabled = true;
    split.melodyOctaveOffset = -1;
    split.chordMode = ChordMode::triad;
    EXPECT_EQ(engine.notesForKey("q", split), std::vector<int>{60});
    EXPECT_EQ(engine.notesForKey("a", split), (std::vector<int>{60, 64, 67}));
    EXPECT_TRUE(engine.notesForKey(" ", split).empty());
}

TEST(ScaleEngine, NoteNames)
{
    EXPECT_EQ(ScaleEngine::noteName(61, true), "Db4");
    EXPECT_EQ(ScaleEngine::noteName(61, false), "C#4");
    EXPECT_EQ(ScaleEngine::noteName(60, false), "C4");
    EXPECT_EQ(ScaleEngine::noteName(-5, false), "C-1");
    EXPECT_EQ(ScaleEngine::noteName(200, false), "G9");
    EXPECT_EQ(ScaleEngine::pitchName(70, true), "Bb");
    EXPECT_EQ(ScaleEngine::scale("major").name, "Chromatic");
    EXPECT_EQ(ScaleEngine::scale("Blues Minor").intervals, (std::vector<int>{0, 3, 5, 6, 7, 10}));
}

struct FlatCase {
    std::int64_t root;
    std::string scale;
    bool flats;
};

class PreferFlats : public testing::TestWithParam<FlatCase> {};

TEST_P(PreferFlats, ByKey)
{
    EXPECT_EQ(ScaleEngine::preferFlats(GetParam().root, GetParam().scale), GetParam().flats);
}

INSTANTIATE_TEST_SUITE_P(Table, PreferFlats,
                         testing::Values(FlatCase{5, "Major", true}, FlatCase{7, "Major", false},
                                         FlatCase{9, "Natural Minor", true}, FlatCase{4, "Dorian", false},
                                         FlatCase{7, "Mixolydian", true}, FlatCase{-1, "Major", false},
                                         FlatCase{10, "Chromatic", true}, FlatCase{-11, "Unknown", true},
                                         FlatCase{INT64_MIN, "Major", false}));
}

namespace {

std::string spelledScale(std::int64_t root, const std::string& scaleName)
{
    const auto names = ScaleEngine::keySpelling(root, scaleName);
    std::string text;
    for (const int interval : ScaleEngine::scale(scaleName).intervals) {
        const auto pc = static_cast<std::size_t>(ScaleEngine::pitchClass(root + interval));
        text += (text.empty() ? "" : " ") + std::string(names[pc]);
    }
    return text;
}

int letterIndex(std::string_view name)
{
    return static_cast<int>(std::string_view("CDEFGAB").find(name.front()));
}

// The pitch class a written name sounds.
int soundedPitchClass(std::string_view name)
{
    auto pitch = static_cast<int>(std::string_view("C D EF G A B").find(name.front()));
    for (const char mark : name.substr(1))
        pitch += mark == '#' ? 1 : -1;
    return ScaleEngine::pitchClass(pitch);
}

TEST(KeySpelling, NamesSoundTheirPitchClassAndSevenNoteScalesTakeEveryLetterInOrder)
{
    for (const auto& scale : ScaleEngine::scales()) {
        for (int root = 0; root < 12; ++root) {
            const auto names = ScaleEngine::keySpelling(root, scale.name);
            const std::string context = scale.name + " on " + std::to_string(root) + ": " +
                                        spelledScale(root, scale.name);
            for (int pc = 0; pc < 12; ++pc) {
                const auto name = names[static_cast<std::size_t>(pc)];
                ASSERT_TRUE(!name.empty() && letterIndex(name) >= 0) << context;
                EXPECT_EQ(soundedPitchClass(name), pc) << context;
            }
            if (scale.intervals.size() != 7)
                continue;
            const int rootLetter = letterIndex(names[static_cast<std::size_t>(root)]);
            for (std::size_t degree = 0; degree < 7; ++degree) {
                const auto pc = static_cast<std::size_t>(ScaleEngine::pitchClass(root + scale.intervals[degree]));
                EXPECT_EQ(letterIndex(names[pc]), (rootLetter + static_cast<int>(degree)) % 7) << context;
            }
        }
    }
}

struct SpelledKey {
    std::int64_t root;
    std::string scale;
    std::string notes;
};

class KeySpellings : public testing::TestWithParam<SpelledKey> {};

TEST_P(KeySpellings, ScaleNotes)
{
    EXPECT_EQ(spelledScale(GetParam().root, GetParam().scale), GetParam().notes);
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeySpellings,
    testing::Values(SpelledKey{9, "Dorian", "A B C D E F# G"}, SpelledKey{4, "Mixolydian", "E F# G# A B C# D"},
                    SpelledKey{9, "Harmonic Minor", "A B C D E F G#"}, SpelledKey{9, "Major", "A B C# D E F# G#"},
                    // Five sharps rather than seven flats.
                    SpelledKey{8, "Natural Minor", "G# A# B C# D# E F#"},
                    SpelledKey{8, "Harmonic Minor", "G# A# B C# D# E F##"},
                    SpelledKey{8, "Major", "Ab Bb C Db Eb F G"}, SpelledKey{1, "Major", "Db Eb F Gb Ab Bb C"},
                    // Six either way: the flat or sharp rule decides.
                    SpelledKey{6, "Major", "Gb Ab Bb Cb Db Eb F"}, SpelledKey{3, "Melodic Minor", "Eb F Gb Ab Bb C D"},
                    SpelledKey{1, "Mixolydian", "Db Eb F Gb Ab Bb Cb"},
                    SpelledKey{5, "Natural Minor", "F G Ab Bb C Db Eb"},
                    SpelledKey{1, "Phrygian", "C# D E F# G# A B"}, SpelledKey{6, "Lydian", "Gb Ab Bb C Db Eb F"},
                    SpelledKey{10, "Locrian", "A# B C# D# E F# G#"}, SpelledKey{11, "Locrian", "B C D E F G A"},
                    SpelledKey{6, "Major Pentatonic", "Gb Ab Bb Db Eb"},
                    SpelledKey{8, "Minor Pentatonic", "G# B C# D# F#"},
                    // The blue note lies outside the parent key.
                    SpelledKey{9, "Blues Minor", "A C D Eb E G"}, SpelledKey{4, "Blues Minor", "E G A A# B D"},
                    SpelledKey{0, "Chromatic", "C C# D D# E F F# G G# A A# B"},
                    SpelledKey{6, "Chromatic", "Gb G Ab A Bb Cb C Db D Eb E F"}));

TEST(KeySpelling, NoteNamesTakeTheOctaveOfTheirLetter)
{
    const auto gFlatMajor = ScaleEngine::keySpelling(6, "Major");
    EXPECT_EQ(ScaleEngine::noteName(59, gFlatMajor), "Cb4");
    EXPECT_EQ(ScaleEngine::noteName(66, gFlatMajor), "Gb4");
    const auto gSharpMinor = ScaleEngine::keySpelling(8, "Harmonic Minor");
    EXPECT_EQ(ScaleEngine::noteName(67, gSharpMinor), "F##4");
    EXPECT_EQ(ScaleEngine::pitchName(200, gSharpMinor), "F##");
    const auto cSharpMinor = ScaleEngine::keySpelling(1, "Harmonic Minor");
    EXPECT_EQ(ScaleEngine::noteName(72, cSharpMinor), "B#4");
}

} // namespace
