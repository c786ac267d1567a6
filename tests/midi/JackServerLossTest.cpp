#include "JackTestPeer.h"
#include "ManualScheduler.h"
#include "midi/backends/jack/JackClientOpening.h"
#include "midi/backends/jack/JackMidiBackend.h"
#include "midi/backends/null/NullMidiBackend.h"
#include "midi/MidiOutputManager.h"
#include "MidiMessages.h"
#include "PrivateJackServer.h"

#include <QTest>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>

// Starts, stops and restarts a JACK server of its own (a jackd, or a
// PipeWire daemon under PipeWire's JACK layer) while a manager runs.

namespace {

using namespace std::chrono_literals;

constexpr auto arrival = 2s;
const std::string peerName = "tavro-loss-peer";

NoteEvent on(int note)
{
    return {EventType::noteOn, note, 100, 1, "a"};
}

NoteEvent off(int note)
{
    return {EventType::noteOff, note, 0, 1, "a"};
}

// The sweep of every channel, at one port.
std::vector<JackTestPeer::Message> sweepAt(const std::string& port)
{
    std::vector<JackTestPeer::Message> messages;
    for (auto& bytes : MidiMessages::allNotesOffSweep())
        messages.push_back({port, std::move(bytes)});
    return messages;
}

std::vector<JackTestPeer::Message> arrivedAt(const std::vector<JackTestPeer::Message>& messages,
                                            const std::string& port)
{
    std::vector<JackTestPeer::Message> atPort;
    std::ranges::copy_if(messages, std::back_inserter(atPort),
                         [&](const JackTestPeer::Message& message) { return message.port == port; });
    return atPort;
}

// JACK alone, so that a machine's ALSA sequencer does not answer first.
NullMidiBackend::Found runningJack()
{
    auto jack = std::make_unique<JackMidiBackend>();
    if (jack->openOnRunningServer(MidiOutputManager::names))
        return jack;
    if (auto hanging = JackMidiBackend::hangingServer())
        return *hanging;
    return nullptr;
}

} // namespace

class JackServerLossTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void managerReconnectsWhenTheServerReturns_data();
    void managerReconnectsWhenTheServerReturns();
    void managerStartedBeforeTheServerJoinsItOnceItStarts();
    void managerStartedWhileTheServerHangsJoinsItOnceItAnswers();

private:
    void startPeer();
    quint32 destinationId(const std::string& name) const;
    void expectNoteArrives(const std::string& port);

    std::optional<PrivateJackServer> server_;
    ManualScheduler scheduler_;
    std::unique_ptr<JackTestPeer> peer_;
    std::unique_ptr<MidiOutputManager> manager_;
};

void JackServerLossTest::initTestCase()
{
    server_.emplace();
    if (const QString missing = server_->missingPrograms(); !missing.isEmpty()) {
        const QByteArray message = (missing + " not installed; scripts/setup installs it").toUtf8();
        if (qEnvironmentVariableIsSet("TAVRO_REQUIRE_JACK"))
            QFAIL(message.constData());
        QSKIP(message.constData());
    }
}

void JackServerLossTest::cleanup()
{
    manager_.reset();
    peer_.reset();
    server_->stop();
}

void JackServerLossTest::startPeer()
{
    peer_ = std::make_unique<JackTestPeer>(peerName);
    QVERIFY(peer_->isOpen());
    QVERIFY(peer_->addInput("dest"));
    QVERIFY(peer_->addInput("listener"));
}

quint32 JackServerLossTest::destinationId(const std::string& name) const
{
    for (const auto& destination : manager_->destinations()) {
        if (destination.name == QString::fromStdString(name))
            return destination.id;
    }
    return 0;
}

void JackServerLossTest::expectNoteArrives(const std::string& port)
{
    QVERIFY(peer_->waitForConnection(port, arrival));
    peer_->clear();
    manager_->send({on(64)}, 0);
    QVERIFY(peer_->waitForMessages(1, arrival));
    QVERIFY(peer_->waitForQuiet(arrival));
    QCOMPARE(peer_->messages(), (std::vector<JackTestPeer::Message>{{port, {0x90, 64, 100}}}));
}

void JackServerLossTest::managerReconnectsWhenTheServerReturns_data()
{
    QTest::addColumn<bool>("kill");
    QTest::newRow("server stopped") << false;
    QTest::newRow("server killed") << true;
}

// A key held when the server goes and released while it is away: its
// note-off goes nowhere, so once TAVRO is back, the destination and the
// listener of "TAVRO Out", which TAVRO connects again as it remembers it,
// get the sweep.
void JackServerLossTest::managerReconnectsWhenTheServerReturns()
{
    QFETCH(bool, kill);
    QVERIFY(server_->start());
    startPeer();
    auto backend = std::make_unique<JackMidiBackend>();
    backend->keepConnections({}, {});
    manager_ = std::make_unique<MidiOutputManager>(std::move(backend), scheduler_);
    QVERIFY(peer_->connectFrom("TAVRO:TAVRO Out", "listener", arrival));
    QTRY_VERIFY_WITH_TIMEOUT(manager_->isVirtualSourceHeard(), 5000);
    const std::string dest = peer_->fullName("dest");
    const quint32 id = destinationId(dest);
    QVERIFY(id != 0);
    manager_->setSelectedDestinationID(id);
    QVERIFY(peer_->waitForConnection("dest", arrival));
    manager_->send({on(60)}, 0);
    QVERIFY(peer_->waitForMessages(1, arrival));

    server_->stop(kill);
    QTRY_COMPARE_WITH_TIMEOUT(manager_->statusText(), QStringLiteral("MIDI server disconnected"), 10000);
    QVERIFY(manager_->destinations().isEmpty());
    peer_.reset();
    // Dropped at once: there is nothing to send it to, and the status line
    // keeps saying why.
    manager_->send({off(60)}, 0);
    QCOMPARE(manager_->statusText(), QStringLiteral("MIDI server disconnected"));
    scheduler_.advanceBy(2s);
    QCOMPARE(manager_->statusText(), QStringLiteral("MIDI server disconnected"));

    QVERIFY(server_->start());
    startPeer();
    scheduler_.advanceBy(1999ms);
    QCOMPARE(manager_->statusText(), QStringLiteral("MIDI server disconnected"));
    scheduler_.advanceBy(1ms);
    QCOMPARE(manager_->statusText(), QStringLiteral("Virtual output active"));
    QCOMPARE(manager_->selectedDestinationID(), id);
    QCOMPARE(destinationId(dest), id);
    QTRY_VERIFY_WITH_TIMEOUT(peer_->messages().size() >= 2 * sweepAt("dest").size(), 5000);
    QVERIFY(peer_->waitForQuiet(arrival));
    QCOMPARE(arrivedAt(peer_->messages(), "dest"), sweepAt("dest"));
    QCOMPARE(arrivedAt(peer_->messages(), "listener"), sweepAt("listener"));
    expectNoteArrives("dest");
}

// As at a login, when TAVRO starts before the user's sound server: the
// factory settles on the null backend, which keeps asking.
void JackServerLossTest::managerStartedBeforeTheServerJoinsItOnceItStarts()
{
    manager_ = std::make_unique<MidiOutputManager>(std::make_unique<NullMidiBackend>(&runningJack), scheduler_);
    QCOMPARE(manager_->statusText(), QStringLiteral("No MIDI system found"));
    scheduler_.advanceBy(2s);
    QCOMPARE(manager_->statusText(), QStringLiteral("No MIDI system found"));

    QVERIFY(server_->start());
    startPeer();
    scheduler_.advanceBy(1999ms);
    QCOMPARE(manager_->statusText(), QStringLiteral("No MIDI system found"));
    scheduler_.advanceBy(1ms);
    QCOMPARE(manager_->statusText(), QStringLiteral("Virtual output active"));
    QVERIFY(destinationId(peer_->fullName("dest")) != 0);
    QVERIFY(peer_->connectFrom("TAVRO:TAVRO Out", "dest", arrival));
    expectNoteArrives("dest");
}

// A server stopped with SIGSTOP takes TAVRO's connection and never answers:
// TAVRO goes on as without a server, says so, and joins it once it answers.
void JackServerLossTest::managerStartedWhileTheServerHangsJoinsItOnceItAnswers()
{
    QVERIFY(server_->start());
    server_->pause(true);
    manager_ = std::make_unique<MidiOutputManager>(std::make_unique<NullMidiBackend>(&runningJack), scheduler_);
    QCOMPARE(manager_->statusText(), QStringLiteral("MIDI server not responding"));
    scheduler_.advanceBy(2s);
    QCOMPARE(manager_->statusText(), QStringLiteral("MIDI server not responding"));

    server_->pause(false);
    QTRY_VERIFY_WITH_TIMEOUT(!JackClientOpening::isWaitingForAServer(), 10000);
    startPeer();
    scheduler_.advanceBy(2s);
    QCOMPARE(manager_->statusText(), QStringLiteral("Virtual output active"));
    QVERIFY(peer_->connectFrom("TAVRO:TAVRO Out", "dest", arrival));
    expectNoteArrives("dest");
}

QTEST_GUILESS_MAIN(JackServerLossTest)
#include "JackServerLossTest.moc"
