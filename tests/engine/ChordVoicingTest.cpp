#include "engine/ChordVoicing.h"
#include "engine/ClavioState.h"
#include "engine/MidiNoteEngine.h"

#include <gtest/gtest.h>

namespace {

ClavioState majorTriads()
{
    ClavioState state;
    state.scaleName = "Major";
    state.maxChordNotes = 0;
    state.chordMode = ChordMode::triad;
    state.keyboardLayout = KeyboardLayoutKind::qwerty;
    return state;
}

struct VoicingCase {
    std::int64_t complexity;
    ChordMode mode;
    std::int64_t maxNotes;
    bool bass;
    std::string key;
    std::vector<int> notes;
};

class Voicings : public testing::TestWithParam<VoicingCase> {};

TEST_P(Voicings, KeyPlaysChord)
{
    const auto& c = GetParam();
    auto state = majorTriads();
    state.voicingComplexity = c.complexity;
    state.chordMode = c.mode;
    state.maxChordNotes = c.maxNotes;
    state.bassNoteEnabled = c.bass;
    const MidiNoteEngine engine(KeyboardLayout::scaleRowsQWERTY());
    EXPECT_EQ(engine.notesForKey(c.key, state), c.notes);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Voicings,
    testing::Values(VoicingCase{0, ChordMode::triad, 0, false, "a", {60, 64, 67}},
                    VoicingCase{30, ChordMode::triad, 0, false, "a", {64, 67, 72}},
                    VoicingCase{50, ChordMode::triad, 0, false, "a", {60, 76}},
                    VoicingCase{70, ChordMode::triad, 0, false, "a", {60, 67, 71, 76}},
                    // The added ninth is dropped by the open seventh voicing.
                    VoicingCase{80, ChordMode::triad, 0, false, "a", {60, 67, 71, 76}},
                    VoicingCase{85, ChordMode::triad, 0, false, "a", {60, 71, 74, 76}},
                    VoicingCase{95, ChordMode::triad, 0, false, "a", {60, 71, 74, 76, 77}},
                    VoicingCase{-10, ChordMode::triad, 0, false, "a", {60, 64, 67}},
                    VoicingCase{250, ChordMode::triad, 0, false, "a", {60, 71, 74, 76, 77}},
                    VoicingCase{INT64_MIN, ChordMode::triad, 0, false, "a", {60, 64, 67}},
                    VoicingCase{INT64_MAX, ChordMode::triad, 0, false, "a", {60, 71, 74, 76, 77}},
                    VoicingCase{0, ChordMode::seventh, 0, false, "a", {60, 64, 67, 71}},
                    VoicingCase{0, ChordMode::eleventh, 0, false, "a", {60, 64, 67, 71, 74, 77}},
                    VoicingCase{95, ChordMode::triad, 3, false, "a", {60, 76, 77}},
                    VoicingCase{95, ChordMode::triad, 3, true, "a", {60, 77}},
                    VoicingCase{95, ChordMode::triad, 1, false, "a", {60}},
                    VoicingCase{95, ChordMode::triad, 1, true, "a", {60}},
                    VoicingCase{95, ChordMode::triad, INT64_MAX, true, "a", {60, 71, 74, 76, 77}},
                    VoicingCase{0, ChordMode::triad, 0, false, "k", {72, 76, 79}},
                    VoicingCase{0, ChordMode::triad, 0, false, ";", {76, 79, 83}}));

TEST(ChordVoicing, NotesAboveTheTopClampAndCollapse)
{
    const MidiNoteEngine engine(KeyboardLayout::scaleRowsQWERTY());
    auto state = majorTriads();
    state.baseMidiC = 118;
    state.voicingComplexity = 30;
    EXPECT_EQ(engine.notesForKey("a", state), (std::vector<int>{122, 125, 127}));
    state.baseMidiC = 124;
    state.voicingComplexity = 0;
    EXPECT_EQ(engine.notesForKey("a", state), (std::vector<int>{124, 127}));
}

TEST(ChordVoicing, MusicallyTrimmedKeepsLowestAndHighest)
{
    EXPECT_EQ(ChordVoicing::musicallyTrimmed({72, 60, 64, 67}, 2), (std::vector<int>{60, 72}));
    EXPECT_EQ(ChordVoicing::musicallyTrimmed({60, 72}, 1), std::vector<int>{60});
    EXPECT_TRUE(ChordVoicing::musicallyTrimmed({60, 72}, 0).empty());
}

TEST(ChordVoicing, BassNoteBelowTheChordRoot)
{
    ClavioState state;
    EXPECT_EQ(ChordVoicing::bassNote({64, 67, 72}, state), 48);
    state.bassOctaveDown = 2;
    EXPECT_EQ(ChordVoicing::bassNote({64, 67, 72}, state), 36);
    state.bassOctaveDown = 1;
    // G major with its lowest note 5 (F): b = 7, 7 - 12 rises back to 7.
    EXPECT_EQ(ChordVoicing::bassNote({5, 11, 14, 19}, state), 7);
    // The first inversion of C major seventh stands on C, not on its E.
    EXPECT_EQ(ChordVoicing::bassNote({64, 67, 71, 72}, state), 48);
    // E minor seventh with a minor ninth keeps E.
    EXPECT_EQ(ChordVoicing::bassNote({64, 67, 71, 74, 77}, state), 52);
    EXPECT_EQ(ChordVoicing::bassNote({60, 61}, state), std::nullopt);
    EXPECT_EQ(ChordVoicing::bassNote({}, state), std::nullopt);
}

struct VelocityCase {
    std::int64_t velocity;
    std::int64_t spread;
    std::int64_t draw; // offset from the lowest drawable value
    int expected;
};

class Humanize : public testing::TestWithParam<VelocityCase> {};

TEST_P(Humanize, StaysInRange)
{
    const auto& c = GetParam();
    ClavioState state;
    state.velocity = c.velocity;
    state.humanizeVelocity = c.spread;
    std::int64_t drawnUpper = -1;
    const UniformDraw draw = [&](std::int64_t lower, std::int64_t upper) {
        drawnUpper = upper;
        return lower + c.draw;
    };
    EXPECT_EQ(ChordVoicing::humanizedVelocity(state, draw), c.expected);
    if (c.spread >= 1) {
        EXPECT_EQ(drawnUpper, 2 * std::min<std::int64_t>(c.spread, 30));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Humanize,
                         testing::Values(VelocityCase{100, 0, 0, 100}, VelocityCase{500, 0, 0, 127},
                                         VelocityCase{-3, -5, 0, 1}, VelocityCase{100, 100, 0, 70},
                                         VelocityCase{100, 100, 60, 127}, VelocityCase{127, 7, 14, 127},
                                         VelocityCase{1, 7, 0, 1}, VelocityCase{64, 7, 7, 64},
                                         VelocityCase{INT64_MAX, INT64_MAX, 60, 127},
                                         VelocityCase{INT64_MIN, INT64_MAX, 0, 1}));

TEST(ChordVoicing, SystemDrawIsUniformWithinBounds)
{
    const auto draw = systemUniformDraw();
    std::set<std::int64_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const auto value = draw(0, 4);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 4);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 5u);
}
}
