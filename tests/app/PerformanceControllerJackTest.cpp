#include "JackControllerFixture.h"

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;
using Stream = std::vector<Bytes>;

Bytes on(int note, int channel = 1)
{
    return {static_cast<std::uint8_t>(0x90 + channel - 1), static_cast<std::uint8_t>(note), 100};
}

Bytes off(int note, int channel = 1)
{
    return {static_cast<std::uint8_t>(0x80 + channel - 1), static_cast<std::uint8_t>(note), 0};
}

using ControllerOverJack = JackControllerFixture;

TEST_F(ControllerOverJack, SmartHoldWithBassNote)
{
    controller().setSmartHoldBinding(true);
    controller().setBassNoteEnabled(true);
    controller().handleKeyDown("a");
    controller().handleKeyUp("a");
    EXPECT_EQ(received(), (Stream{on(60), on(64), on(67), on(48)}));
    controller().handleKeyDown("s");
    EXPECT_EQ(received(), (Stream{off(60), off(64), off(67), off(48), on(62), on(65), on(69), on(50)}));
}

// The first inversion of C major seventh, E G B C, is named from its root and
// the bass note under it is C, not the E it starts on.
TEST_F(ControllerOverJack, InvertedSeventhChordKeepsItsRootUnderTheBassNote)
{
    // A change of complexity also picks the chord mode, so the mode comes second.
    controller().setVoicingComplexity(30);
    controller().setChordMode("Seventh");
    controller().setBassNoteEnabled(true);
    controller().handleKeyDown("a");
    EXPECT_EQ(received(), (Stream{on(64), on(67), on(71), on(72), on(48)}));
    EXPECT_EQ(controller().currentChordText(), "Cmaj7");
}

TEST_F(ControllerOverJack, SplitModeWithHold)
{
    controller().setHoldBinding(true);
    controller().setSplitModeBinding(true);
    controller().handleKeyDown("q");
    controller().handleKeyUp("q");
    controller().handleKeyDown("a");
    controller().handleKeyUp("a");
    EXPECT_EQ(received(), (Stream{on(72), off(72), on(60), on(64), on(67)}));
    controller().handleKeyDown("a");
    EXPECT_EQ(received(), (Stream{off(60), off(64), off(67)}));
}

TEST_F(ControllerOverJack, StrummedChordReleasedEarlyNeverSoundsItsLaterNotes)
{
    controller().setStrumMilliseconds(30);
    controller().handleKeyDown("a");
    clock().advanceBy(20ms);
    controller().handleKeyUp("a");
    clock().advanceBy(1s);
    EXPECT_EQ(received(), (Stream{on(60), off(60)}));
}

// A channel change releases the notes on the channel they sound on, and
// strummed notes still waiting on that channel never start.
TEST_F(ControllerOverJack, ChannelChangeReleasesTheOldChannel)
{
    controller().handleKeyDown("a");
    controller().setMidiChannel(3);
    controller().handleKeyDown("s");
    EXPECT_EQ(received(), (Stream{on(60), on(64), on(67), off(60), off(64), off(67), on(62, 3), on(65, 3), on(69, 3)}));

    controller().setStrumMilliseconds(30);
    controller().handleKeyUp("s");
    controller().handleKeyDown("d");
    controller().setMidiChannel(4);
    clock().advanceBy(1s);
    EXPECT_EQ(received(), (Stream{off(62, 3), off(65, 3), off(69, 3), on(64, 3), off(64, 3)}));
}

TEST_F(ControllerOverJack, ShutdownPanicIsSentOnce)
{
    controller().handleKeyDown("a");
    received();
    controller().sendShutdownPanic();
    controller().sendShutdownPanic();
    Stream expected{off(60), off(64), off(67)};
    for (std::uint8_t channel = 0; channel < 16; ++channel) {
        expected.push_back({static_cast<std::uint8_t>(0xB0 + channel), 123, 0});
        expected.push_back({static_cast<std::uint8_t>(0xB0 + channel), 120, 0});
    }
    EXPECT_EQ(received(), expected);
}
}
