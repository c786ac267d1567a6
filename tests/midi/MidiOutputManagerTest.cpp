#include "engine/KeyIdentifier.h"
#include "FakeMidiBackend.h"
#include "LogRecorder.h"
#include "ManualScheduler.h"
#include "midi/MidiOutputManager.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Route = FakeMidiBackend::Route;
using Bytes = std::vector<std::uint8_t>;

NoteEvent on(int note, const std::string& key = "a", int channel = 1)
{
    return {EventType::noteOn, note, 100, channel, key};
}

NoteEvent off(int note, const std::string& key = "a", int channel = 1)
{
    return {EventType::noteOff, note, 0, channel, key};
}

Bytes noteOnBytes(int note)
{
    return {0x90, static_cast<std::uint8_t>(note), 100};
}

Bytes noteOffBytes(int note)
{
    return {0x80, static_cast<std::uint8_t>(note), 0};
}

MidiError failure(MidiErrorCode code, int systemCode)
{
    return {code, systemCode, "scripted"};
}

const MidiDestinations someDestinations{{7, "Synth"}, {9, "Drums"}};

class ManagerTest : public testing::Test {
protected:
    // The failure's code names the step that fails.
    void start(const std::optional<MidiError>& failure = std::nullopt)
    {
        FakeMidiBackend::Script script;
        script.destinations = someDestinations;
        if (failure) {
            switch (failure->code) {
            case MidiErrorCode::noMidiSystem:
            case MidiErrorCode::serverHangs:
            case MidiErrorCode::clientFailed:
                script.clientError = failure;
                break;
            case MidiErrorCode::outputPortFailed:
                script.outputPortError = failure;
                break;
            case MidiErrorCode::virtualSourceFailed:
                script.virtualSourceError = failure;
                break;
            }
        }
        auto fake = std::make_unique<FakeMidiBackend>(std::move(script), log);
        backend = fake.get();
        manager = std::make_unique<MidiOutputManager>(std::move(fake), scheduler);
    }

    std::vector<Bytes> sentBytes() const
    {
        std::vector<Bytes> bytes;
        for (const auto& sent : *log)
            bytes.push_back(sent.bytes);
        return bytes;
    }

    ManualScheduler scheduler;
    std::shared_ptr<FakeMidiBackend::Log> log = std::make_shared<FakeMidiBackend::Log>();
    std::unique_ptr<MidiOutputManager> manager;
    FakeMidiBackend* backend = nullptr;
};

struct SetupCase {
    std::string name;
    std::optional<MidiError> failure;
    QString status;
};

class SetupOutcomes : public ManagerTest, public testing::WithParamInterface<SetupCase> {};

TEST_P(SetupOutcomes, ShowTheFirstFailureAndStillListDestinations)
{
    start(GetParam().failure);
    EXPECT_EQ(manager->statusText(), GetParam().status);
    EXPECT_EQ(manager->destinations(), someDestinations);
    EXPECT_EQ(manager->selectedDestinationID(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SetupOutcomes,
    testing::Values(SetupCase{"AllOpen", std::nullopt, "Virtual output active"},
                    SetupCase{"ClientFails",
                              failure(MidiErrorCode::clientFailed, -5),
                              "MIDI client error -5"},
                    SetupCase{"PortFails", failure(MidiErrorCode::outputPortFailed, 7), "MIDI port error 7"},
                    SetupCase{"VirtualSourceFails",
                              failure(MidiErrorCode::virtualSourceFailed, -10),
                              "Virtual output error -10"},
                    SetupCase{"NoMidiSystem", failure(MidiErrorCode::noMidiSystem, 0), "No MIDI system found"},
                    SetupCase{"ServerHangs", failure(MidiErrorCode::serverHangs, 0), "MIDI server not responding"}),
    [](const testing::TestParamInfo<SetupCase>& info) { return info.param.name; });

struct RouteCase {
    std::string name;
    std::optional<MidiError> failure;
    quint32 selected;
    FakeMidiBackend::Log expected;
    QString status = QStringLiteral("Note On C4");
};

class Routing : public ManagerTest, public testing::WithParamInterface<RouteCase> {};

TEST_P(Routing, SendsThroughOneWayOrNotAtAll)
{
    start(GetParam().failure);
    manager->setSelectedDestinationID(GetParam().selected);
    manager->send({on(60)}, 0);
    EXPECT_EQ(*log, GetParam().expected);
    EXPECT_EQ(manager->statusText(), GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Routing,
    testing::Values(
        RouteCase{"NothingSelected", std::nullopt, 0, {{Route::virtualSource, 0, noteOnBytes(60)}}},
        RouteCase{"DestinationSelected", std::nullopt, 9, {{Route::outputPort, 9, noteOnBytes(60)}}},
        // Nothing checks the selection: an unknown id still leaves through the
        // port, and the status line says that nothing is heard there.
        RouteCase{"UnknownDestination", std::nullopt, 42, {{Route::outputPort, 42, noteOnBytes(60)}},
                  QStringLiteral("Output missing: notes lost")},
        RouteCase{"NoVirtualSource", failure(MidiErrorCode::virtualSourceFailed, 3), 0, {}},
        RouteCase{"NoOutputPort", failure(MidiErrorCode::outputPortFailed, 3), 9, {}},
        RouteCase{"NoOutputPortNorVirtualSource", failure(MidiErrorCode::outputPortFailed, 3), 0, {}}),
    [](const testing::TestParamInfo<RouteCase>& info) { return info.param.name; });

struct StatusCase {
    NoteEvent event;
    QString status;
};

class NoteStatus : public ManagerTest, public testing::WithParamInterface<StatusCase> {};

TEST_P(NoteStatus, NamesTheNoteWithSharps)
{
    start();
    manager->send({GetParam().event}, 0);
    EXPECT_EQ(manager->statusText(), GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(Table, NoteStatus,
                         testing::Values(StatusCase{on(60), "Note On C4"}, StatusCase{off(61), "Note Off C#4"},
                                         StatusCase{on(70), "Note On A#4"}, StatusCase{on(200), "Note On G9"},
                                         StatusCase{off(-5), "Note Off C-1"}));

TEST_F(ManagerTest, SweepWithoutVirtualSourceSendsNothingButCancelsAndReports)
{
    start(failure(MidiErrorCode::virtualSourceFailed, -4));
    manager->send({on(60), on(64)}, 20);
    manager->sendAllNotesOff();
    scheduler.advanceBy(1s);
    EXPECT_TRUE(log->empty());
    EXPECT_TRUE(manager->pendingNoteOns().empty());
    EXPECT_EQ(manager->statusText(), "Panic sent");
}

TEST_F(ManagerTest, SelectionIsPublishedOnlyWhenItChanges)
{
    start();
    QSignalSpy changes(manager.get(), &MidiOutputManager::selectedDestinationIDChanged);
    manager->setSelectedDestinationID(7);
    manager->setSelectedDestinationID(7);
    manager->setSelectedDestinationID(0);
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(ManagerTest, UnstrummedEventsGoOutAtOnceInListOrder)
{
    start();
    manager->send({off(50), on(60), on(64), off(40, KeyIdentifier::none())}, 0);
    EXPECT_EQ(sentBytes(), (std::vector{noteOffBytes(50), noteOnBytes(60), noteOnBytes(64), noteOffBytes(40)}));
    EXPECT_TRUE(manager->pendingNoteOns().empty());
}

TEST_F(ManagerTest, StrummedNotesWaitForTheirDelay)
{
    start();
    manager->send({on(36), on(60), on(64), on(67)}, 20);
    EXPECT_EQ(sentBytes(), (std::vector{noteOnBytes(36), noteOnBytes(60)}));
    EXPECT_EQ(manager->pendingNoteOns().size(), 2u);
    scheduler.advanceBy(19ms);
    EXPECT_EQ(log->size(), 2u);
    scheduler.advanceBy(1ms);
    EXPECT_EQ(log->back().bytes, noteOnBytes(64));
    scheduler.advanceBy(20ms);
    EXPECT_EQ(sentBytes(), (std::vector{noteOnBytes(36), noteOnBytes(60), noteOnBytes(64), noteOnBytes(67)}));
    EXPECT_TRUE(manager->pendingNoteOns().empty());
    EXPECT_EQ(manager->statusText(), "Note On G4");
}

TEST_F(ManagerTest, ReleaseDuringStrumCancelsWhatHasNotSounded)
{
    start();
    manager->send({on(36), on(60), on(64), on(67)}, 20);
    scheduler.advanceBy(20ms);
    manager->send({off(36), off(60), off(64), off(67)}, 20);
    scheduler.advanceBy(1s);
    EXPECT_EQ(sentBytes(), (std::vector{noteOnBytes(36), noteOnBytes(60), noteOnBytes(64), noteOffBytes(36),
                                        noteOffBytes(60), noteOffBytes(64)}));
    EXPECT_TRUE(manager->pendingNoteOns().empty());
}

TEST_F(ManagerTest, NoteOffCancelsOnlyTheNoteOnOfItsKeyNoteAndChannel)
{
    start();
    manager->send({on(60), on(64)}, 30);
    manager->send({off(64, "s"), off(64, "a", 2), off(65)}, 0);
    EXPECT_EQ(manager->pendingNoteOns().count({64, 1, "a"}), 1u);
    scheduler.advanceBy(30ms);
    EXPECT_EQ(sentBytes(), (std::vector{noteOnBytes(60), noteOffBytes(64), Bytes{0x81, 64, 0}, noteOffBytes(65),
                                        noteOnBytes(64)}));
}

TEST_F(ManagerTest, NewerWaitingNoteOnReplacesTheEarlierOne)
{
    start();
    manager->send({on(60), on(64)}, 20);
    scheduler.advanceBy(10ms);
    manager->send({on(60), on(64)}, 30);
    scheduler.advanceBy(29ms);
    EXPECT_EQ(sentBytes(), (std::vector{noteOnBytes(60), noteOnBytes(60)}));
    scheduler.advanceBy(1ms);
    scheduler.advanceBy(1s);
    EXPECT_EQ(sentBytes(), (std::vector{noteOnBytes(60), noteOnBytes(60), noteOnBytes(64)}));
}

TEST_F(ManagerTest, ImmediateNoteOnLeavesTheWaitingOneInPlace)
{
    start();
    manager->send({on(60), on(64)}, 20);
    manager->send({on(64)}, 20);
    EXPECT_EQ(manager->pendingNoteOns().size(), 1u);
    scheduler.advanceBy(20ms);
    EXPECT_EQ(sentBytes(), (std::vector{noteOnBytes(60), noteOnBytes(64), noteOnBytes(64)}));
}

TEST_F(ManagerTest, EventsOfNoKeyAreNeverDelayed)
{
    start();
    const std::string nul = KeyIdentifier::none();
    manager->send({on(60, nul), on(64, nul), on(67, nul)}, 50);
    EXPECT_EQ(sentBytes(), (std::vector{noteOnBytes(60), noteOnBytes(64), noteOnBytes(67)}));
    EXPECT_TRUE(manager->pendingNoteOns().empty());
}

TEST_F(ManagerTest, SweepCancelsEveryWaitingNoteOnAndSilencesAllChannels)
{
    start();
    manager->setSelectedDestinationID(9);
    manager->send({on(60), on(64), on(67), on(62, "s"), on(65, "s")}, 25);
    log->clear();
    manager->sendAllNotesOff();
    scheduler.advanceBy(1s);

    FakeMidiBackend::Log expected;
    for (std::uint8_t channel = 0; channel < 16; ++channel) {
        for (const std::uint8_t controller : {64, 123, 120})
            expected.push_back({Route::outputPort, 9, {static_cast<std::uint8_t>(0xB0 + channel), controller, 0}});
    }
    EXPECT_EQ(*log, expected);
    EXPECT_TRUE(manager->pendingNoteOns().empty());
    EXPECT_EQ(manager->statusText(), "Panic sent");
}

TEST_F(ManagerTest, DropsAreCountedAndEachBurstLoggedOnce)
{
    const LogRecorder recorder;
    start();
    for (const bool refuses : {true, false, true}) {
        backend->setRefusesSends(refuses);
        manager->send({on(60), off(60)}, 0);
    }
    EXPECT_EQ(manager->droppedMessageCount(), 4u);
    const QStringList warnings = recorder.warnings("tavro.midi");
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_TRUE(warnings[1].contains("3 dropped so far")) << warnings[1].toStdString();
}

TEST_F(ManagerTest, NoteOnWakingAfterTheManagerIsGoneSendsNothing)
{
    start();
    manager->send({on(60), on(64)}, 20);
    manager.reset();
    scheduler.advanceBy(1s);
    EXPECT_EQ(sentBytes(), std::vector<Bytes>{noteOnBytes(60)});
}

} // namespace
