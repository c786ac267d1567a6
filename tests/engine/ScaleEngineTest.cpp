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
