#include "JackControllerFixture.h"

#include <functional>
#include <string>

// The keys beside the notes, as the controller hears them from either key
// path, and what a JACK peer listening to "TAVRO Out" receives.
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;
using Stream = std::vector<Bytes>;

const QString space = QStringLiteral(" ");
const QString left = QStringLiteral("\u2190");
const QString right = QStringLiteral("\u2192");
const QString shiftRight = QStringLiteral("\u21e7\u2192");
const QString up = QStringLiteral("\u2191");
const QString down = QStringLiteral("\u2193");
const QString pageUp = QStringLiteral("\u21de");
const QString pageDown = QStringLiteral("\u21df");

Bytes on(int note, int velocity = 100, int channel = 1)
{
    return {static_cast<std::uint8_t>(0x90 + channel - 1), static_cast<std::uint8_t>(note),
            static_cast<std::uint8_t>(velocity)};
}

Bytes off(int note, int channel = 1)
{
    return {static_cast<std::uint8_t>(0x80 + channel - 1), static_cast<std::uint8_t>(note), 0};
}

Bytes pedal(int value, int channel = 1)
{
    return {static_cast<std::uint8_t>(0xB0 + channel - 1), 64, static_cast<std::uint8_t>(value)};
}

Bytes program(int number, int channel = 1)
{
    return {static_cast<std::uint8_t>(0xC0 + channel - 1), static_cast<std::uint8_t>(number)};
}

Stream operator+(Stream first, const Stream& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const Stream aDown{on(60), on(64), on(67)};
const Stream aUp{off(60), off(64), off(67)};

class PlayingKeysOverJack : public JackControllerFixture {
protected:
    void tap(const QString& key)
    {
        controller().handleKeyDown(key);
        controller().handleKeyUp(key);
    }
};

TEST_F(PlayingKeysOverJack, SpaceHoldsThePedalWhileHeld)
{
    controller().handleKeyDown(space);
    EXPECT_TRUE(controller().playingKeys()->sustainHeld());
    tap("a");
    controller().handleKeyUp(space);
    EXPECT_FALSE(controller().playingKeys()->sustainHeld());
    EXPECT_EQ(received(), Stream{pedal(127)} + aDown + aUp + Stream{pedal(0)});
}

// Sustain is not Hold: in Hold mode Space's release still lifts the pedal.
TEST_F(PlayingKeysOverJack, SpaceIsNoHoldKey)
{
    settings().setHoldBinding(true);
    tap(space);
    EXPECT_EQ(received(), (Stream{pedal(127), pedal(0)}));
}

// In split mode the pedal goes down on both channels the keys play on. A
// channel change releases the notes, and lifts the pedal on the channels it
// went down on; Space's release then has nothing left to lift.
TEST_F(PlayingKeysOverJack, PedalFollowsTheChannelsItWentDownOn)
{
    settings().setSplitModeBinding(true);
    settings().setMelodyChannel(3);
    received();
    controller().handleKeyDown(space);
    EXPECT_EQ(received(), (Stream{pedal(127), pedal(127, 3)}));
    settings().setMelodyChannel(5);
    EXPECT_EQ(received(), (Stream{pedal(0), pedal(0, 3)}));
    controller().handleKeyUp(space);
    EXPECT_EQ(received(), Stream{});
}

// Every way the controller lets go of all notes lifts a pressed pedal where
// it went down, before anything else goes out.
struct Release {
    const char* name;
    std::function<void(PerformanceController&)> release;
};

class PedalRelease : public JackControllerFixture, public testing::WithParamInterface<Release> {};

TEST_P(PedalRelease, LiftsAPressedPedal)
{
    controller().handleKeyDown(space);
    received();
    GetParam().release(controller());
    const Stream heard = received();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), pedal(0));
    EXPECT_FALSE(controller().playingKeys()->sustainHeld());
}

INSTANTIATE_TEST_SUITE_P(
    Table, PedalRelease,
    testing::Values(Release{"panic", [](PerformanceController& c) { c.allNotesOff(); }},
                    Release{"shutdown", [](PerformanceController& c) { c.sendShutdownPanic(); }},
                    Release{"focus_loss", [](PerformanceController& c) { c.panic(); }},
                    Release{"settings_that_release",
                            [](PerformanceController& c) { c.settings()->setScaleName("Minor"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The sweep of every channel lifts the pedal of a run that may have ended
// with it down, as it ends its notes.
TEST_F(PlayingKeysOverJack, SweepLiftsThePedalOnEveryChannelFirst)
{
    controller().allNotesOff();
    const Stream heard = received();
    ASSERT_EQ(heard.size(), 48u);
    for (std::uint8_t channel = 0; channel < 16; ++channel)
        EXPECT_EQ(heard[channel * 3u], pedal(0, channel + 1));
}

TEST_F(PlayingKeysOverJack, DestinationSwitchLiftsThePedalWhereItIsDown)
{
    const quint32 synth = addDestination("synth");
    controller().handleKeyDown(space);
    received();
    selectDestination(synth, "synth");
    EXPECT_EQ(receivedAtPorts(), (Messages{{"in", pedal(0)}}));
    controller().handleKeyUp(space);
    EXPECT_EQ(received(), Stream{});
}

// A chord held across octave and velocity steps ends with the very notes it
// sent; the keys played after the step sound in the new octave and
// velocity. Nothing is released by the step itself.
TEST_F(PlayingKeysOverJack, HeldNotesKeepTheirNoteOffsAcrossSteps)
{
    controller().handleKeyDown("a");
    tap(right);
    tap(up);
    EXPECT_EQ(received(), aDown);
    controller().handleKeyDown("s");
    controller().handleKeyUp("a");
    tap(left);
    tap(left);
    tap(down);
    controller().handleKeyUp("s");
    controller().handleKeyDown("a");
    EXPECT_EQ(received(), (Stream{on(74, 112), on(77, 112), on(81, 112), off(60), off(64), off(67), off(74),
                                  off(77), off(81), on(48, 96), on(52, 96), on(55, 96)}));
    EXPECT_EQ(settings().globalOctaveOffset(), -1);
    EXPECT_EQ(settings().velocity(), 96);
}

struct Step {
    const char* name;
    std::function<void(PerformanceSettings&)> prepare;
    QString key;
    Stream heard;
    std::function<int(const PerformanceSettings&)> shown;
    int expected;
};

class PlayingKeySteps : public JackControllerFixture, public testing::WithParamInterface<Step> {};

// Each step key's message and the setting the window shows afterwards; a
// key at the end of its range sends and changes nothing.
TEST_P(PlayingKeySteps, ChangeTheSettingTheWindowShows)
{
    GetParam().prepare(settings());
    received();
    controller().handleKeyDown(GetParam().key);
    controller().handleKeyUp(GetParam().key);
    EXPECT_EQ(received(), GetParam().heard);
    EXPECT_EQ(GetParam().shown(settings()), GetParam().expected);
}

const auto nothing = [](PerformanceSettings&) {};
const auto octave = [](const PerformanceSettings& s) { return s.globalOctaveOffset(); };
const auto melodyOctave = [](const PerformanceSettings& s) { return s.melodyOctaveOffset(); };
const auto programNumber = [](const PerformanceSettings& s) { return s.program(); };

INSTANTIATE_TEST_SUITE_P(
    Table, PlayingKeySteps,
    testing::Values(
        Step{"right_raises_the_octave", nothing, right, {}, octave, 1},
        Step{"left_stops_at_the_lowest_octave", [](PerformanceSettings& s) { s.setGlobalOctaveOffset(-2); }, left, {},
             octave, -2},
        Step{"right_stops_at_the_highest_octave", [](PerformanceSettings& s) { s.setGlobalOctaveOffset(3); }, right,
             {}, octave, 3},
        Step{"shift_right_raises_the_melody_octave_in_split_mode",
             [](PerformanceSettings& s) { s.setSplitModeBinding(true); }, shiftRight, {}, melodyOctave, 1},
        Step{"shift_right_raises_the_octave_without_split_mode", nothing, shiftRight, {}, octave, 1},
        Step{"page_up_sends_the_next_program", nothing, pageUp, {program(1)}, programNumber, 1},
        Step{"page_down_sends_the_program_before_on_the_chord_channel",
             [](PerformanceSettings& s) {
                 s.setMidiChannel(2);
                 s.setProgram(40);
             },
             pageDown, {program(39, 2)}, programNumber, 39},
        Step{"page_down_stops_at_program_0", nothing, pageDown, {}, programNumber, 0},
        Step{"page_up_stops_at_program_127", [](PerformanceSettings& s) { s.setProgram(127); }, pageUp, {},
             programNumber, 127}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
