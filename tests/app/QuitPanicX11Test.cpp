#include "JackTestPeer.h"
#include "midi/backends/jack/PipeWireLatencyRequest.h"
#include "MidiMessages.h"
#include "storage/AppPreferences.h"
#include "storage/PreferenceKeys.h"
#include "storage/PreferenceStore.h"
#include "TemporaryUserFolders.h"
#include "TopLevelWindow.h"
#include "XTestKeyboard.h"
#include "XTestPointer.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

// TAVRO's executable as a user runs it, on the X display and playing into
// a JACK peer, quit the three ways a user or a desktop quits it while a
// chord still sounds, and killed; and the settings the user changed before
// it ended.

namespace {

using namespace std::chrono_literals;
using MidiMessages::Bytes;
using MidiMessages::isNoteOn;

constexpr int patienceMilliseconds = 10000;
constexpr auto graphStall = 70ms;

struct QuitCase {
    const char* name;
    std::function<void(QProcess&, TopLevelWindow&, XTestKeyboard&)> quit;
};

class RunningTavro : public testing::Test {
protected:
    void SetUp() override
    {
        // The tour would open over the window and take its keys.
        PreferenceStore().setBool(PreferenceKeys::tutorialCompleted.name, true);
        ASSERT_TRUE(peer_.isOpen());
        ASSERT_TRUE(peer_.addInput("in"));
    }

    void TearDown() override
    {
        keyboard_.release(XTestKeyboard::a);
        if (tavro_.state() != QProcess::NotRunning) {
            tavro_.kill();
            tavro_.waitForFinished();
        }
    }

    // A second start would hand over to a TAVRO that another test left
    // running; its own temporary folder keeps its single-instance socket
    // apart.
    // Listening to "TAVRO Out" from the peer's port "in", unless TAVRO plays
    // to a destination it chooses itself.
    void startTavro(bool listen = true)
    {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", socketFolder_.path());
        tavro_.setProcessEnvironment(environment);
        tavro_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        tavro_.setStandardOutputFile(QProcess::nullDevice());
        tavro_.start(TAVRO_EXECUTABLE, QStringList());
        ASSERT_TRUE(tavro_.waitForStarted());
        ASSERT_TRUE(QTest::qWaitFor([this] { return window_.find("TAVRO"); }, patienceMilliseconds));
        if (!listen)
            return;
        ASSERT_TRUE(peer_.connectFrom("TAVRO:TAVRO Out", "in", std::chrono::milliseconds(patienceMilliseconds)));
        ASSERT_TRUE(peer_.waitForConnection("in", 2s));
    }

    // Pressed until the window, which takes the keyboard once it shows,
    // plays it; held from then on.
    std::set<std::uint8_t> holdChord()
    {
        std::set<std::uint8_t> sounding;
        [[maybe_unused]] const bool played = QTest::qWaitFor(
            [&] {
                keyboard_.press(XTestKeyboard::a);
                peer_.waitForMessages(1, 200ms);
                for (const auto& message : peer_.messages()) {
                    if (isNoteOn(message.bytes))
                        sounding.insert(message.bytes[1]);
                }
                if (sounding.empty())
                    keyboard_.release(XTestKeyboard::a);
                return !sounding.empty();
            },
            patienceMilliseconds);
        peer_.waitForQuiet(2s);
        peer_.clear();
        return sounding;
    }

    QTemporaryDir socketFolder_;
    TemporaryUserFolders folders_;
    JackTestPeer peer_{"tavro-quit-peer"};
    XTestKeyboard keyboard_;
    TopLevelWindow window_;
    QProcess tavro_;
};

class QuitPath : public RunningTavro, public testing::WithParamInterface<QuitCase> {};

// TAVRO's client closes a few dozen milliseconds after the quit began; what
// it sent last must have reached the synth by then, even when the graph
// took its time.
TEST_P(QuitPath, ReleasesTheSoundingChordAndSilencesEveryChannel)
{
    startTavro();
    const std::set<std::uint8_t> sounding = holdChord();
    ASSERT_FALSE(sounding.empty());
    // A synchronous jackd waits for a stalled client: the graph stalls as the
    // quit begins, longer than TAVRO takes to close, and less than it waits
    // for its last messages to leave. PipeWire goes on without it instead,
    // and the stalled peer would miss whatever those cycles carried.
    if (!PipeWireLatencyRequest::jackLayerIsPipeWire())
        peer_.holdNextCycle(graphStall);

    GetParam().quit(tavro_, window_, keyboard_);
    ASSERT_TRUE(tavro_.waitForFinished(patienceMilliseconds));
    EXPECT_EQ(tavro_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tavro_.exitCode(), 0);

    std::vector<Bytes> received;
    for (const auto& message : peer_.messages())
        received.push_back(message.bytes);
    EXPECT_TRUE(MidiMessages::endsSilencedBySweep(received, sounding));
}

INSTANTIATE_TEST_SUITE_P(
    Table, QuitPath,
    testing::Values(QuitCase{"control_q",
                             [](QProcess&, TopLevelWindow&, XTestKeyboard& keyboard) {
                                 keyboard.type(XTestKeyboard::q, {XTestKeyboard::control});
                             }},
                    QuitCase{"close_button",
                             [](QProcess&, TopLevelWindow& window, XTestKeyboard&) { window.pressCloseButton(); }},
                    QuitCase{"sigterm", [](QProcess& tavro, TopLevelWindow&, XTestKeyboard&) { tavro.terminate(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Killed while a chord sounds at the synth it played to: nobody sent the
// chord's note-offs. The next start, which chooses that synth again while it
// starts, silences it there first. A jackd clears a killed client away for a
// few seconds before it answers the next one.
TEST_F(RunningTavro, KilledWhilePlayingToASynthIsSilencedThereByTheNextStart)
{
    ASSERT_TRUE(peer_.addInput("synth"));
    PreferenceStore preferences;
    AppPreferences::saveMidiConnections(preferences, {{"TAVRO MIDI Out", {peer_.fullName("synth")}}});
    startTavro(false);
    ASSERT_FALSE(holdChord().empty());
    tavro_.kill();
    ASSERT_TRUE(tavro_.waitForFinished(patienceMilliseconds));
    keyboard_.release(XTestKeyboard::a);

    startTavro(false);
    const std::vector<Bytes> sweep = MidiMessages::allNotesOffSweep();
    ASSERT_TRUE(peer_.waitForMessages(sweep.size(), std::chrono::milliseconds(patienceMilliseconds)));
    ASSERT_TRUE(peer_.waitForQuiet(2s));
    std::vector<Bytes> atSynth;
    for (const auto& message : peer_.messages()) {
        EXPECT_EQ(message.port, "synth");
        atSynth.push_back(message.bytes);
    }
    EXPECT_EQ(atSynth, sweep);
    // Quit, so that the server has no killed client to clear away again.
    tavro_.terminate();
    EXPECT_TRUE(tavro_.waitForFinished(patienceMilliseconds));
}

struct EndCase {
    const char* name;
    // A kill takes nothing along that is not in the file yet.
    bool waitsForTheFile;
    std::function<void(QProcess&, XTestKeyboard&)> end;
};

class EditedThenEnded : public RunningTavro, public testing::WithParamInterface<EndCase> {
protected:
    // The user's click on the Chord switch, at its place in the window at
    // its design size.
    void turnChordOn()
    {
        const auto origin = window_.origin();
        ASSERT_TRUE(origin);
        XTestPointer().click(*origin + QPoint(463, 177));
    }

    static bool fileKeepsEdits() { return AppPreferences::loadEditedPreset(PreferenceStore()).has_value(); }
};

// The default preset plays one note a key, with Chord on a chord: the next
// start plays the chord, from the settings file alone.
TEST_P(EditedThenEnded, StartsAgainWithTheChangedSettings)
{
    startTavro();
    ASSERT_EQ(holdChord().size(), 1u);
    keyboard_.release(XTestKeyboard::a);
    turnChordOn();
    if (GetParam().waitsForTheFile) {
        ASSERT_TRUE(QTest::qWaitFor(fileKeepsEdits, patienceMilliseconds));
    }
    GetParam().end(tavro_, keyboard_);
    ASSERT_TRUE(tavro_.waitForFinished(patienceMilliseconds));
    EXPECT_TRUE(fileKeepsEdits());
    peer_.clear();

    startTavro();
    EXPECT_GT(holdChord().size(), 1u);
    tavro_.terminate();
    EXPECT_TRUE(tavro_.waitForFinished(patienceMilliseconds));
}

INSTANTIATE_TEST_SUITE_P(
    Table, EditedThenEnded,
    testing::Values(EndCase{"quit_at_once", false,
                            [](QProcess&, XTestKeyboard& keyboard) {
                                keyboard.type(XTestKeyboard::q, {XTestKeyboard::control});
                            }},
                    EndCase{"killed", true, [](QProcess& tavro, XTestKeyboard&) { tavro.kill(); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
