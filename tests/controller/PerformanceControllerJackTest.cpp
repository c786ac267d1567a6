#include "JackControllerFixture.h"
#include "midi/backends/jack/JackMidiBackend.h"
#include "midi/MidiBackendFactory.h"

#include <map>
#include <ostream>

void PrintTo(const JackTestPeer::Message& message, std::ostream* out)
{
    *out << message.port << ":";
    for (const int byte : message.bytes)
        *out << " " << byte;
}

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

// The pedal lifted, All Notes Off and All Sound Off on every channel.
Stream sweep()
{
    Stream messages;
    for (std::uint8_t channel = 0; channel < 16; ++channel) {
        messages.push_back({static_cast<std::uint8_t>(0xB0 + channel), 64, 0});
        messages.push_back({static_cast<std::uint8_t>(0xB0 + channel), 123, 0});
        messages.push_back({static_cast<std::uint8_t>(0xB0 + channel), 120, 0});
    }
    return messages;
}

using ControllerOverJack = JackControllerFixture;

TEST_F(ControllerOverJack, SmartHoldWithBassNote)
{
    settings().setSmartHoldBinding(true);
    settings().setBassNoteEnabled(true);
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
    settings().setVoicingComplexity(30);
    settings().setChordMode("Seventh");
    settings().setBassNoteEnabled(true);
    controller().handleKeyDown("a");
    EXPECT_EQ(received(), (Stream{on(64), on(67), on(71), on(72), on(48)}));
    EXPECT_EQ(controller().currentChordText(), "Cmaj7");
}

// I-IV-V-I latched one chord at a time: each chord led from the one before,
// each released whole by its second press. The presses follow one another
// far within the idle time after which Smooth starts afresh.
TEST_F(ControllerOverJack, SmoothHoldSequenceSendsTheLedVoicingsAndReleasesThem)
{
    settings().setHoldBinding(true);
    settings().setSmoothVoicing(true);
    const std::vector<std::pair<std::string, std::vector<int>>> chords{
        {"a", {60, 64, 67}}, {"f", {60, 65, 69}}, {"g", {59, 62, 67}}, {"a", {60, 64, 67}}};
    std::map<int, int> sounding;
    for (const auto& [key, notes] : chords) {
        Stream ons;
        Stream offs;
        for (const int note : notes) {
            ons.push_back(on(note));
            offs.push_back(off(note));
        }
        controller().handleKeyDown(QString::fromStdString(key));
        controller().handleKeyUp(QString::fromStdString(key));
        EXPECT_EQ(received(), ons) << key;
        controller().handleKeyDown(QString::fromStdString(key));
        const Stream released = received();
        EXPECT_EQ(released, offs) << key;
        for (const auto& message : released)
            sounding[message[1]] -= 1;
        for (const auto& message : ons)
            sounding[message[1]] += 1;
    }
    for (const auto& [note, count] : sounding)
        EXPECT_EQ(count, 0) << "note " << note << " left sounding";
}

// The strum runs up the voicing Smooth chose: G major led from F starts on B.
TEST_F(ControllerOverJack, SmoothStrumFollowsTheLedVoicing)
{
    settings().setSmoothVoicing(true);
    settings().setStrumMilliseconds(20);
    for (const auto* key : {"a", "f"}) {
        controller().handleKeyDown(key);
        clock().advanceBy(1s);
        controller().handleKeyUp(key);
    }
    received();
    controller().handleKeyDown("g");
    clock().advanceBy(40ms);
    EXPECT_EQ(received(3), (Stream{on(59), on(62), on(67)}));
}

// The keys lit are those of the notes the led voicing sounds (B3 D4 G4),
// not those of the key's own voicing (G4 B4 D5).
TEST_F(ControllerOverJack, SmoothLightsTheKeysOfTheLedVoicing)
{
    settings().setSmoothVoicing(true);
    for (const auto* key : {"a", "f"}) {
        controller().handleKeyDown(key);
        controller().handleKeyUp(key);
    }
    received(12);
    controller().handleKeyDown("g");
    EXPECT_EQ(received(3), (Stream{on(59), on(62), on(67)}));
    EXPECT_EQ(controller().keyHighlights()->highlightedKeySet(), (KeyHighlights::KeySet{"g", "m", "s"}));
}

TEST_F(ControllerOverJack, SplitModeWithHold)
{
    settings().setHoldBinding(true);
    settings().setSplitModeBinding(true);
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
    settings().setStrumMilliseconds(30);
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
    settings().setMidiChannel(3);
    controller().handleKeyDown("s");
    EXPECT_EQ(received(), (Stream{on(60), on(64), on(67), off(60), off(64), off(67), on(62, 3), on(65, 3), on(69, 3)}));

    settings().setStrumMilliseconds(30);
    controller().handleKeyUp("s");
    controller().handleKeyDown("d");
    settings().setMidiChannel(4);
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
    for (const auto& message : sweep())
        expected.push_back(message);
    EXPECT_EQ(received(), expected);
}

// A patch cable pulled from "TAVRO Out" while two chords sound and plugged
// in again: the chord released meanwhile gets its note-offs once the synth
// listens again; the one still held sounds on until its key is released.
TEST_F(ControllerOverJack, ChordReleasedWhileNobodyListensIsReleasedWhenTheListenerReturns)
{
    controller().handleKeyDown("a");
    controller().handleKeyDown("s");
    received();
    stopListeningToVirtualSource();
    controller().handleKeyUp("a");
    listenToVirtualSource();
    EXPECT_EQ(receivedWhileRunning(3, 2s), (Stream{off(60), off(64), off(67)}));
    controller().handleKeyUp("s");
    EXPECT_EQ(received(), (Stream{off(62), off(65), off(69)}));
}

// A switch of the MIDI Output while a chord sounds: the chord is released
// where it sounds, its strummed notes still waiting never start anywhere,
// and the next chord plays at the new output. "in" listens to "TAVRO Out".
struct DestinationSwitch {
    const char* name;
    std::string from;
    std::string to;
    bool hold;
    int strum;
    // What sounds at the old output when the switch comes, 20 ms after the
    // key went down.
    std::vector<int> sounding;
};

void PrintTo(const DestinationSwitch& step, std::ostream* out)
{
    *out << step.name;
}

class DestinationSwitchOverJack : public JackControllerFixture,
                                  public testing::WithParamInterface<DestinationSwitch> {};

TEST_P(DestinationSwitchOverJack, ReleasesTheChordWhereItSounds)
{
    const auto& step = GetParam();
    std::map<std::string, quint32> ids{{"in", 0}};
    for (const std::string port : {"a", "b"})
        ids[port] = addDestination(port);
    settings().setHoldBinding(step.hold);
    settings().setStrumMilliseconds(step.strum);
    selectDestination(ids[step.from], step.from);
    controller().handleKeyDown("a");
    if (step.hold)
        controller().handleKeyUp("a");
    clock().advanceBy(20ms);
    selectDestination(ids[step.to], step.to);
    EXPECT_TRUE(controller().keyHighlights()->activeKeySet().empty());
    EXPECT_EQ(controller().currentChordText(), QStringLiteral("-"));
    controller().handleKeyUp("a");
    clock().advanceBy(1s);
    controller().handleKeyDown("s");
    clock().advanceBy(1s);

    Messages expected;
    for (const int note : step.sounding)
        expected.push_back({step.from, on(note)});
    for (const int note : step.sounding)
        expected.push_back({step.from, off(note)});
    for (const int note : step.strum < 0 ? std::vector<int>{69, 65, 62} : std::vector<int>{62, 65, 69})
        expected.push_back({step.to, on(note)});
    EXPECT_EQ(receivedAtPorts(expected.size()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, DestinationSwitchOverJack,
    testing::Values(DestinationSwitch{"HeldChordToAnotherDestination", "a", "b", false, 0, {60, 64, 67}},
                    DestinationSwitch{"LatchedChordToTheVirtualSource", "a", "in", true, 0, {60, 64, 67}},
                    DestinationSwitch{"StrummedChordFromTheVirtualSource", "in", "a", false, 30, {60}},
                    DestinationSwitch{"LatchedDownwardStrumToAnotherDestination", "a", "b", true, -30, {67}}),
    [](const testing::TestParamInfo<DestinationSwitch>& info) { return std::string(info.param.name); });

// As the application starts: the client and its ports open first, then the
// controller starts on them. A patchbay connects "TAVRO Out" to a synth
// that may still hold notes from a run that crashed, before the controller
// starts or a moment after.
class ControllerStartOverJack : public JackControllerFixture {
protected:
    void SetUp() override { openPeer(); }

    void startAsTheApplicationDoes(bool listenFirst)
    {
        MidiBackendFactory::Opening opening;
        auto backend = opening.take();
        if (listenFirst)
            listenToVirtualSource();
        startController(std::move(backend));
    }
};

class FirstListener : public ControllerStartOverJack, public testing::WithParamInterface<bool> {};

TEST_P(FirstListener, HearsEveryChannelSilencedOnce)
{
    const bool listenFirst = GetParam();
    startAsTheApplicationDoes(listenFirst);
    if (!listenFirst) {
        EXPECT_EQ(received(), Stream{});
        listenToVirtualSource();
    }
    EXPECT_EQ(receivedWhileRunning(sweep().size(), 2s), sweep());
    EXPECT_EQ(controller().midi()->statusText(), QStringLiteral("Virtual output active"));

    addDestination("late");
    listenToVirtualSource("late");
    EXPECT_EQ(receivedWhileRunning(1, 300ms), Stream{});
}

// A synth that the last run played to directly is chosen again, whether it
// is there at the start or comes a moment later. That run was killed and left
// its chord sounding there, and nobody listens to "TAVRO Out" to take the
// sweep instead.
class LastRunsDestination : public ControllerStartOverJack, public testing::WithParamInterface<bool> {};

TEST_P(LastRunsDestination, HearsTheSweepWhenChosenAgain)
{
    const bool presentAtStart = GetParam();
    ConnectionMemory::Connections remembered;
    auto lastRun = std::make_unique<JackMidiBackend>();
    lastRun->keepConnections({}, [&](const auto& connections) { remembered = connections; });
    startController(std::move(lastRun));
    selectDestination(addDestination("synth"), "synth");
    controller().handleKeyDown("a");
    EXPECT_FALSE(received().empty());
    killController();
    if (!presentAtStart)
        removeDestination("synth");

    MidiBackendFactory::Opening opening;
    auto backend = opening.take();
    backend->keepConnections(remembered, [](const auto&) {});
    startController(std::move(backend));
    if (!presentAtStart) {
        EXPECT_EQ(received(), Stream{});
        addDestination("synth");
    }
    EXPECT_EQ(receivedWhileRunning(sweep().size(), 2s), sweep());
    EXPECT_EQ(controller().midi()->selectedDestinationName(), QString::fromStdString(peerPortName("synth")));
}

INSTANTIATE_TEST_SUITE_P(ControllerStart, LastRunsDestination, testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "PresentAtStart" : "AppearingAfterTheStart");
});

INSTANTIATE_TEST_SUITE_P(ControllerStart, FirstListener, testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "ConnectedBeforeTheStart" : "ConnectedAfterTheStart");
});

// Once the user has chosen where to play, the sweep no longer comes: it
// would cut what sounds there.
TEST_F(ControllerStartOverJack, ChoosingADestinationFirstForgoesTheSweep)
{
    startAsTheApplicationDoes(false);
    selectDestination(addDestination("synth"), "synth");
    controller().midi()->setSelectedDestinationID(0);
    listenToVirtualSource();
    EXPECT_EQ(receivedWhileRunning(1, 300ms), Stream{});
}
}
