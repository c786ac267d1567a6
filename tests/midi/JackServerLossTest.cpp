#include "JackTestPeer.h"
#include "ManualScheduler.h"
#include "MidiOutputManager.h"
#include "backends/jack/JackMidiBackend.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <memory>

// Starts and stops a JACK server of its own, under a name nobody else
// uses, while a manager runs.

namespace {

using namespace std::chrono_literals;

constexpr auto arrival = 2s;
const std::string peerName = "tavro-loss-peer";

NoteEvent on(int note)
{
    return {EventType::noteOn, note, 100, 1, "a"};
}

} // namespace

class JackServerLossTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void managerReconnectsWhenTheServerReturns_data();
    void managerReconnectsWhenTheServerReturns();

private:
    void startServer();
    void stopServer(bool kill);
    void startPeer();
    quint32 destinationId(const std::string& name) const;

    QProcess server_;
    ManualScheduler scheduler_;
    std::unique_ptr<JackTestPeer> peer_;
    std::unique_ptr<MidiOutputManager> manager_;
};

void JackServerLossTest::initTestCase()
{
    if (QStandardPaths::findExecutable("jackd").isEmpty()) {
        if (qEnvironmentVariableIsSet("TAVRO_REQUIRE_JACK"))
            QFAIL("jackd is not installed; scripts/setup installs it");
        QSKIP("jackd is not installed");
    }
    qputenv("JACK_DEFAULT_SERVER", "tavro-loss-" + QByteArray::number(QCoreApplication::applicationPid()));
    server_.setProcessChannelMode(QProcess::MergedChannels);
    server_.setStandardOutputFile(QProcess::nullDevice());
}

void JackServerLossTest::cleanup()
{
    manager_.reset();
    peer_.reset();
    stopServer(false);
}

void JackServerLossTest::startServer()
{
    // As scripts/with-jack starts its server, for the same reason.
    server_.start("jackd", {"--sync", "--no-realtime", "-d", "dummy", "-r", "48000", "-p", "64"});
    QVERIFY(server_.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(JackMidiBackend::serverAnswers(), 10000);
}

void JackServerLossTest::stopServer(bool kill)
{
    if (server_.state() == QProcess::NotRunning)
        return;
    kill ? server_.kill() : server_.terminate();
    QVERIFY(server_.waitForFinished(10000));
}

void JackServerLossTest::startPeer()
{
    peer_ = std::make_unique<JackTestPeer>(peerName);
    QVERIFY(peer_->isOpen());
    QVERIFY(peer_->addInput("dest"));
}

quint32 JackServerLossTest::destinationId(const std::string& name) const
{
    for (const auto& destination : manager_->destinations()) {
        if (destination.name == QString::fromStdString(name))
            return destination.id;
    }
    return 0;
}

void JackServerLossTest::managerReconnectsWhenTheServerReturns_data()
{
    QTest::addColumn<bool>("kill");
    QTest::newRow("server stopped") << false;
    QTest::newRow("server killed") << true;
}

void JackServerLossTest::managerReconnectsWhenTheServerReturns()
{
    QFETCH(bool, kill);
    startServer();
    startPeer();
    manager_ = std::make_unique<MidiOutputManager>(std::make_unique<JackMidiBackend>(), scheduler_);
    const std::string dest = peer_->fullName("dest");
    const quint32 id = destinationId(dest);
    QVERIFY(id != 0);
    manager_->setSelectedDestinationID(id);

    stopServer(kill);
    QTRY_COMPARE_WITH_TIMEOUT(manager_->statusText(), QStringLiteral("MIDI Server getrennt"), 10000);
    QVERIFY(manager_->destinations().isEmpty());
    peer_.reset();
    // Dropped at once: there is nothing to send it to, and the status line
    // keeps saying why.
    manager_->send({on(61)}, 0);
    QCOMPARE(manager_->statusText(), QStringLiteral("MIDI Server getrennt"));
    scheduler_.advanceBy(2s);
    QCOMPARE(manager_->statusText(), QStringLiteral("MIDI Server getrennt"));

    startServer();
    startPeer();
    scheduler_.advanceBy(1999ms);
    QCOMPARE(manager_->statusText(), QStringLiteral("MIDI Server getrennt"));
    scheduler_.advanceBy(1ms);
    QCOMPARE(manager_->statusText(), QStringLiteral("Virtueller Ausgang aktiv"));
    QCOMPARE(manager_->selectedDestinationID(), id);
    QCOMPARE(destinationId(dest), id);
    QVERIFY(peer_->waitForConnection("dest", arrival));

    manager_->send({on(64)}, 0);
    QVERIFY(peer_->waitForMessages(1, arrival));
    QVERIFY(peer_->waitForQuiet(arrival));
    QCOMPARE(peer_->messages(), (std::vector<JackTestPeer::Message>{{"dest", {0x90, 64, 100}}}));
}

QTEST_GUILESS_MAIN(JackServerLossTest)
#include "JackServerLossTest.moc"
