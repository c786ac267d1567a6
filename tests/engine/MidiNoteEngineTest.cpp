#include "engine/MidiNoteEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace {

const std::string nul(1, '\0');

NoteEvent on(int note, const std::string& key)
{
    return {EventType::noteOn, note, 100, 1, key};
}

NoteEvent off(int note, const std::string& key)
{
    return {EventType::noteOff, note, 0, 1, key};
}

using Events = MidiNoteEngine::Events;

ClavioState baseSettings()
{
    ClavioState state;
    state.scaleName = "Major";
    state.chordMode = ChordMode::triad;
    state.humanizeVelocity = 0;
    state.keyboardLayout = KeyboardLayoutKind::qwerty;
    return state;
}

// One step of a scripted performance: a press ('+'), release ('-') or panic
// ('!'), with the events it must yield.
struct Step {
    char action;
    std::string key;
    Events expected;
};

struct Sequence {
    std::string name;
    void (*configure)(ClavioState&);
    std::vector<Step> steps;
};

class EventSequences : public testing::TestWithParam<Sequence> {};

TEST_P(EventSequences, YieldExactEvents)
{
    auto state = baseSettings();
    GetParam().configure(state);
    MidiNoteEngine engine(KeyboardLayout::scaleRowsQWERTY());
    for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
        const auto& step = GetParam().steps[i];
        const Events events = step.action == '+'   ? engine.keyDown(step.key, state)
                              : step.action == '-' ? engine.keyUp(step.key, state)
                                                   : engine.panic();
        EXPECT_EQ(events, step.expected) << "step " << i << " " << step.action << step.key;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, EventSequences,
    testing::Values(
        Sequence{"Normal", [](ClavioState&) {},
                 {{'+', "a", {on(60, "a"), on(64, "a"), on(67, "a")}},
                  {'+', "a", {}},
                  {'-', "A", {off(60, "a"), off(64, "a"), off(67, "a")}},
                  {'-', "a", {}},
                  {'+', " ", {}}}},
        Sequence{"Hold", [](ClavioState& s) { s.holdMode = true; },
                 {{'+', "A", {on(60, "a"), on(64, "a"), on(67, "a")}},
                  {'+', "a", {off(60, "a"), off(64, "a"), off(67, "a")}}}},
        Sequence{"SmartHoldNextChordReleasesCluster", [](ClavioState& s) { s.smartHoldMode = true; },
                 {{'+', "a", {on(60, "a"), on(64, "a"), on(67, "a")}},
                  {'-', "a", {}},
                  {'+', "s", {off(60, "a"), off(64, "a"), off(67, "a"), on(62, "s"), on(65, "s"), on(69, "s")}}}},
        Sequence{"SmartHoldHeldKeysJoin", [](ClavioState& s) { s.smartHoldMode = true; },
                 {{'+', "a", {on(60, "a"), on(64, "a"), on(67, "a")}},
                  {'+', "s", {on(62, "s"), on(65, "s"), on(69, "s")}},
                  {'-', "a", {}},
                  {'-', "s", {}},
                  {'+', "d",
                   {off(60, "a"), off(64, "a"), off(67, "a"), off(62, "s"), off(65, "s"), off(69, "s"),
                    on(64, "d"), on(67, "d"), on(71, "d")}}}},
        Sequence{"SmartHoldRepress", [](ClavioState& s) { s.smartHoldMode = true; },
                 {{'+', "a", {on(60, "a"), on(64, "a"), on(67, "a")}},
                  {'-', "a", {}},
                  {'+', "a", {off(60, "a"), off(64, "a"), off(67, "a"), on(60, "a"), on(64, "a"), on(67, "a")}}}},
        Sequence{"SplitWithHold",
                 [](ClavioState& s) {
                     s.holdMode = true;
                     s.splitModeEnabled = true;
                     s.bassNoteEnabled = true;
                 },
                 {{'+', "q", {on(72, "q")}},
                  {'+', "q", {}},
                  {'-', "q", {off(72, "q")}},
                  {'+', "a", {on(60, "a"), on(64, "a"), on(67, "a"), on(48, "a")}},
                  // A melody key neither changes nor stops the bass.
                  {'+', "w", {on(74, "w")}},
                  {'-', "w", {off(74, "w")}},
                  {'+', "a", {off(60, "a"), off(64, "a"), off(67, "a"), off(48, "a")}}}},
        Sequence{"Bass", [](ClavioState& s) { s.bassNoteEnabled = true; },
                 {{'+', "a", {on(60, "a"), on(64, "a"), on(67, "a"), on(48, "a")}},
                  {'-', "a", {off(60, "a"), off(64, "a"), off(67, "a"), off(48, "a")}}}},
        Sequence{"BassChangesWithTheChord", [](ClavioState& s) { s.bassNoteEnabled = true; },
                 {{'+', "d", {on(64, "d"), on(67, "d"), on(71, "d"), on(52, "d")}},
                  // E minor plus C major forms C major seventh: the bass moves to C.
                  {'+', "a", {on(60, "a"), on(64, "a"), on(67, "a"), off(52, "a"), on(48, "a")}},
                  // Releasing one of two chords keeps the bass.
                  {'-', "d", {off(64, "d"), off(67, "d"), off(71, "d")}},
                  {'-', "a", {off(60, "a"), off(64, "a"), off(67, "a"), off(48, "a")}}}},
        Sequence{"BassStopsWhenChordsFillTheLimit",
                 [](ClavioState& s) {
                     s.bassNoteEnabled = true;
                     s.maxChordNotes = 4;
                 },
                 {{'+', "a", {on(60, "a"), on(64, "a"), on(67, "a"), on(48, "a")}},
                  {'+', "s", {on(62, "s"), on(65, "s"), on(69, "s"), off(48, "s")}},
                  {'-', "a", {off(60, "a"), off(64, "a"), off(67, "a")}},
                  {'-', "s", {off(62, "s"), off(65, "s"), off(69, "s")}}}},
        Sequence{"SmartHoldWithBass",
                 [](ClavioState& s) {
                     s.smartHoldMode = true;
                     s.bassNoteEnabled = true;
                 },
                 {{'+', "a", {on(60, "a"), on(64, "a"), on(67, "a"), on(48, "a")}},
                  {'-', "a", {}},
                  {'+', "s",
                   {off(60, "a"), off(64, "a"), off(67, "a"), off(48, nul), on(62, "s"), on(65, "s"), on(69, "s"),
                    on(50, "s")}},
                  {'+', "s",
                   {off(62, "s"), off(65, "s"), off(69, "s"), off(50, "s"), on(62, "s"), on(65, "s"), on(69, "s"),
                    on(50, "s")}}}},
        Sequence{"NoteLimit",
                 [](ClavioState& s) {
                     s.voicingComplexity = 95;
                     s.maxChordNotes = 3;
                 },
                 {{'+', "a", {on(60, "a"), on(76, "a"), on(77, "a")}}}},
        Sequence{"PanicReleasesEverythingBassLast",
                 [](ClavioState& s) {
                     s.holdMode = true;
                     s.bassNoteEnabled = true;
                     s.splitModeEnabled = true;
                 },
                 {{'+', "s", {on(62, "s"), on(65, "s"), on(69, "s"), on(50, "s")}},
                  {'+', "q", {on(72, "q")}},
                  {'!', "", {off(62, "s"), off(65, "s"), off(69, "s"), off(72, "q"), off(50, nul)}},
                  {'!', "", {}},
                  {'-', "q", {}},
                  {'+', "s", {on(62, "s"), on(65, "s"), on(69, "s"), on(50, "s")}}}}),
    [](const testing::TestParamInfo<Sequence>& info) { return info.param.name; });

TEST(MidiNoteEngine, ChannelAndVelocityAreBoundedPerEvent)
{
    auto state = baseSettings();
    state.chordMode = ChordMode::off;
    state.midiChannel = 17;
    state.velocity = 500;
    MidiNoteEngine engine(KeyboardLayout::scaleRowsQWERTY());
    EXPECT_EQ(engine.keyDown("a", state), (Events{{EventType::noteOn, 60, 127, 16, "a"}}));
    EXPECT_EQ(engine.panic(), (Events{{EventType::noteOff, 60, 0, 16, "a"}}));
    state.midiChannel = 0;
    EXPECT_EQ(engine.keyDown("a", state), (Events{{EventType::noteOn, 60, 127, 1, "a"}}));
}

// The channel changes while notes sound and nobody releases them first: each
// way of ending a note still sends its note-off on the channel of its note-on.
struct ChannelChange {
    std::string name;
    void (*configure)(ClavioState&);
    std::string key;
    Events (*release)(MidiNoteEngine&, const ClavioState&);
};

void PrintTo(const ChannelChange& change, std::ostream* out)
{
    *out << change.name;
}

class NoteOffsAfterChannelChange : public testing::TestWithParam<ChannelChange> {};

TEST_P(NoteOffsAfterChannelChange, UseTheChannelOfTheirNoteOn)
{
    auto state = baseSettings();
    state.bassNoteEnabled = true;
    GetParam().configure(state);
    state.midiChannel = 3;
    MidiNoteEngine engine(KeyboardLayout::scaleRowsQWERTY());
    engine.keyDown(GetParam().key, state);
    state.midiChannel = 9;
    const Events events = GetParam().release(engine, state);
    const auto isNoteOff = [](const NoteEvent& e) { return e.type == EventType::noteOff; };
    ASSERT_TRUE(std::any_of(events.begin(), events.end(), isNoteOff));
    for (const auto& event : events)
        EXPECT_EQ(event.channel, event.type == EventType::noteOff ? 3 : 9) << event.note;
}

INSTANTIATE_TEST_SUITE_P(
    Table, NoteOffsAfterChannelChange,
    testing::Values(
        ChannelChange{"Release", [](ClavioState&) {}, "a",
                      [](MidiNoteEngine& e, const ClavioState& s) { return e.keyUp("a", s); }},
        ChannelChange{"MelodyRelease", [](ClavioState& s) { s.splitModeEnabled = true; }, "q",
                      [](MidiNoteEngine& e, const ClavioState& s) { return e.keyUp("q", s); }},
        ChannelChange{"HoldSecondPress", [](ClavioState& s) { s.holdMode = true; }, "a",
                      [](MidiNoteEngine& e, const ClavioState& s) { return e.keyDown("a", s); }},
        ChannelChange{"SmartHoldNextChord", [](ClavioState& s) { s.smartHoldMode = true; }, "a",
                      [](MidiNoteEngine& e, const ClavioState& s) {
                          e.keyUp("a", s);
                          return e.keyDown("s", s);
                      }},
        ChannelChange{"SmartHoldRepress", [](ClavioState& s) { s.smartHoldMode = true; }, "a",
                      [](MidiNoteEngine& e, const ClavioState& s) { return e.keyDown("a", s); }},
        ChannelChange{"BassMovesWithTheNextChord", [](ClavioState&) {}, "d",
                      [](MidiNoteEngine& e, const ClavioState& s) { return e.keyDown("a", s); }},
        ChannelChange{"Panic", [](ClavioState&) {}, "a",
                      [](MidiNoteEngine& e, const ClavioState&) { return e.panic(); }}),
    [](const testing::TestParamInfo<ChannelChange>& info) { return info.param.name; });

struct MelodyChannelCase {
    std::int64_t melodyChannel;
    int heardOn;
};

class MelodyChannel : public testing::TestWithParam<MelodyChannelCase> {};

// The melody half plays, and ends, on its own channel; the chords stay on
// the MIDI Channel. 0 and channels beyond 16 follow the MIDI Channel.
TEST_P(MelodyChannel, CarriesTheMelodyHalfOnly)
{
    auto state = baseSettings();
    state.splitModeEnabled = true;
    state.midiChannel = 2;
    state.melodyChannel = GetParam().melodyChannel;
    MidiNoteEngine engine(KeyboardLayout::scaleRowsQWERTY());
    const Events melody = engine.keyDown("q", state);
    const Events chord = engine.keyDown("a", state);
    state.melodyChannel = 7;
    const Events melodyOff = engine.keyUp("q", state);
    ASSERT_EQ(melody.size(), 1u);
    ASSERT_EQ(melodyOff.size(), 1u);
    EXPECT_EQ(melody.front().channel, GetParam().heardOn);
    EXPECT_EQ(melodyOff.front().channel, GetParam().heardOn);
    for (const auto& event : chord)
        EXPECT_EQ(event.channel, 2);
}

INSTANTIATE_TEST_SUITE_P(Table, MelodyChannel,
                         testing::Values(MelodyChannelCase{5, 5}, MelodyChannelCase{0, 2}, MelodyChannelCase{2, 2},
                                         MelodyChannelCase{17, 2}, MelodyChannelCase{-1, 2}),
                         [](const auto& info) { return "melody_channel_" + std::to_string(info.index); });

TEST(MidiNoteEngine, EachNoteOnDrawsItsOwnVelocity)
{
    auto state = baseSettings();
    state.humanizeVelocity = 5;
    std::int64_t next = 0;
    MidiNoteEngine engine(KeyboardLayout::scaleRowsQWERTY(), [&](std::int64_t lower, std::int64_t) {
        return lower + next++;
    });
    const auto events = engine.keyDown("a", state);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].velocity, 95);
    EXPECT_EQ(events[1].velocity, 96);
    EXPECT_EQ(events[2].velocity, 97);
}

TEST(MidiNoteEngine, ActiveChordNotesLeaveOutMelodyAndBass)
{
    auto state = baseSettings();
    state.splitModeEnabled = true;
    state.bassNoteEnabled = true;
    MidiNoteEngine engine(KeyboardLayout::scaleRowsQWERTY());
    engine.keyDown("s", state);
    engine.keyDown("a", state);
    engine.keyDown("q", state);
    EXPECT_EQ(engine.activeChordNotes(state), (std::vector<int>{60, 62, 64, 65, 67, 69}));
    engine.panic();
    EXPECT_TRUE(engine.activeChordNotes(state).empty());
    EXPECT_TRUE(engine.activeNotesByKey().empty());
    EXPECT_FALSE(engine.currentBassNote());
}
}
