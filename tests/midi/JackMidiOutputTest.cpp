#include "JackServerCheck.h"
#include "JackTestPeer.h"
#include "midi/backends/alsa/AlsaMidiBackend.h"
#include "midi/backends/jack/JackMidiBackend.h"
#include "midi/MidiBackendFactory.h"
#include "MidiBackendContract.h"

#include <QTest>

#include <cmath>
#include <cstdint>

// Runs against the JACK server that scripts/test starts (scripts/with-jack)
// and checks what another JACK client really receives: what every backend
// owes the manager, and what only JACK has (cycles, display names and
// aliases, the factory's choice).

namespace {

using namespace std::chrono_literals;

const std::string peerName = "tavro-test-peer";

} // namespace

class JackMidiOutputTest : public MidiBackendContract {
    Q_OBJECT

protected:
    std::unique_ptr<MidiTestPeer> openPeer() override { return std::make_unique<JackTestPeer>(peerName); }
    std::unique_ptr<MidiBackend> openBackend() override { return std::make_unique<JackMidiBackend>(); }

private slots:
    void initTestCase();

    void switchLetsWhatWasSentLeaveThroughTheOldRoute();
    void aDisplayNameRenamesTheDestinationUnderItsId();
    void destinationsAreNamedAsUsersKnowThem();
    void strumNotesLandAtTheirFrames();
    void factoryChoosesTheBackend_data();
    void factoryChoosesTheBackend();
    void backendOpenedOnItsOwnThreadServesTheManager();
    void aListenerConnectedDuringAHeldUpCycleIsHeard();

private:
    JackTestPeer& jackPeer() const { return static_cast<JackTestPeer&>(*peer_); }
};

void JackMidiOutputTest::initTestCase()
{
    TAVRO_REQUIRE_JACK_SERVER();
}

// Messages still waiting for the next cycle when the choice changes: they
// leave through the route they were sent to, and only what is sent after
// the change takes the new one.
void JackMidiOutputTest::switchLetsWhatWasSentLeaveThroughTheOldRoute()
{
    QVERIFY(peer_->addInput("other"));
    QTRY_VERIFY_WITH_TIMEOUT(destinationId(peer_->fullName("other")) != 0, 5000);
    selectPeerPort("dest");
    jackPeer().holdNextCycle(50ms);
    QVERIFY(jackPeer().waitUntilHolding(arrival));
    manager_->send({off(60)}, 0);
    selectPeerPort("other");
    manager_->send({off(62)}, 0);
    jackPeer().holdNextCycle(50ms);
    QVERIFY(jackPeer().waitUntilHolding(arrival));
    manager_->send({off(64)}, 0);
    manager_->setSelectedDestinationID(0);
    manager_->send({off(65)}, 0);
    QVERIFY(peer_->waitForMessages(4, arrival));
    QVERIFY(peer_->waitForQuiet(arrival));
    QCOMPARE(peer_->messages(),
             (Messages{offAt("dest", 60), offAt("other", 62), offAt("other", 64), offAt("virtual", 65)}));
}

// A port's display name (its JACK pretty name) is what the list shows; the
// id stays the one of its JACK name.
void JackMidiOutputTest::aDisplayNameRenamesTheDestinationUnderItsId()
{
    QVERIFY(peer_->addInput("synth"));
    QTRY_VERIFY_WITH_TIMEOUT(destinationId(peer_->fullName("synth")) != 0, 5000);
    const quint32 id = destinationId(peer_->fullName("synth"));

    QVERIFY(jackPeer().setPrettyName("synth", "Warm Pad"));
    QTRY_COMPARE_WITH_TIMEOUT(nameOf(id), std::optional<QString>("Warm Pad"), 5000);
}

void JackMidiOutputTest::destinationsAreNamedAsUsersKnowThem()
{
    QVERIFY(peer_->addInput("aliased"));
    QVERIFY(jackPeer().setAlias("aliased", "USB Keys MIDI 1"));
    QVERIFY(peer_->addInput("pretty"));
    QVERIFY(jackPeer().setAlias("pretty", "alias:pretty"));
    QVERIFY(jackPeer().setPrettyName("pretty", "Bass Station"));
    // Registered last, so the refresh that lists it sees the names above.
    QVERIFY(peer_->addInput("marker"));
    QTRY_VERIFY_WITH_TIMEOUT(destinationId(peer_->fullName("marker")) != 0, 5000);

    QStringList names;
    for (const auto& destination : manager_->destinations())
        names << destination.name;
    const QString peer = QString::fromStdString(peerName);
    QCOMPARE(names,
             (QStringList{peer + ":virtual", peer + ":dest", "USB Keys MIDI 1", "Bass Station", peer + ":marker"}));
}

// The later notes of a strum leave at their own frames, counted from the
// first note's, whatever the period (scripts/with-jack takes one) and
// however busy the main thread is meanwhile: here it runs none of its
// timers until every note has arrived.
void JackMidiOutputTest::strumNotesLandAtTheirFrames()
{
    constexpr int strum = 5;
    selectPeerPort("dest");
    manager_->send({on(60), on(64), on(67), on(72)}, strum);
    QVERIFY(peer_->waitForMessages(4, arrival));
    const Messages received = peer_->messages();
    QCOMPARE(received, (Messages{onAt("dest", 60), onAt("dest", 64), onAt("dest", 67), onAt("dest", 72)}));
    const double framesPerMillisecond = jack_get_sample_rate(jackPeer().client()) / 1000.0;
    for (std::size_t step = 1; step < received.size(); ++step) {
        const auto spacing = static_cast<std::int32_t>(received[step].frame - received[0].frame);
        const double planned = framesPerMillisecond * strum * static_cast<double>(step);
        QVERIFY2(std::abs(spacing - planned) <= 1.0,
                 qPrintable(QStringLiteral("note %1 came %2 frames after the first, not %3")
                                .arg(step)
                                .arg(spacing)
                                .arg(planned)));
    }
}

void JackMidiOutputTest::factoryChoosesTheBackend_data()
{
    QTest::addColumn<QByteArray>("forced");
    QTest::addColumn<bool>("jack");
    QTest::newRow("server answers") << QByteArray() << true;
    QTest::newRow("jack forced") << QByteArray("jack") << true;
    QTest::newRow("alsa forced") << QByteArray("alsa") << false;
}

void JackMidiOutputTest::factoryChoosesTheBackend()
{
    QFETCH(QByteArray, forced);
    QFETCH(bool, jack);
    qputenv("TAVRO_MIDI_BACKEND", forced);
    const auto backend = MidiBackendFactory::create();
    qunsetenv("TAVRO_MIDI_BACKEND");
    QCOMPARE(dynamic_cast<JackMidiBackend*>(backend.get()) != nullptr, jack);
    QCOMPARE(dynamic_cast<AlsaMidiBackend*>(backend.get()) != nullptr, !jack);
}

// The factory opens the client and its ports on a thread of its own; the
// manager keeps them as they are, plays through them and hears JACK's
// notices on this thread.
void JackMidiOutputTest::backendOpenedOnItsOwnThreadServesTheManager()
{
    manager_.reset();
    MidiBackendFactory::Opening opening;
    manager_ = std::make_unique<MidiOutputManager>(opening.take(), scheduler_);
    QCOMPARE(manager_->statusText(), QStringLiteral("Virtual output active"));
    QVERIFY(peer_->connectFrom("TAVRO:TAVRO Out", "virtual", 5s));
    QVERIFY(peer_->waitForConnection("virtual", arrival));
    manager_->send({on(60)}, 0);
    QVERIFY(peer_->waitForMessages(1, arrival));

    selectPeerPort("dest");
    manager_->send({on(62)}, 0);
    QVERIFY(peer_->waitForMessages(2, arrival));
    QCOMPARE(peer_->messages(), (Messages{onAt("virtual", 60), onAt("dest", 62)}));

    QVERIFY(peer_->addInput("synth"));
    QTRY_VERIFY_WITH_TIMEOUT(destinationId(peer_->fullName("synth")) != 0, 5000);
}

// JACK tells of the connection at once, but the cycles see it only from the
// next one on, which a slow client can hold up: the manager still learns
// that somebody listens again.
void JackMidiOutputTest::aListenerConnectedDuringAHeldUpCycleIsHeard()
{
    QVERIFY(jackPeer().disconnectFrom("TAVRO:TAVRO Out", "virtual"));
    QTRY_VERIFY_WITH_TIMEOUT(!manager_->isVirtualSourceHeard(), 5000);
    jackPeer().holdNextCycle(50ms);
    QVERIFY(jackPeer().waitUntilHolding(arrival));
    QVERIFY(jackPeer().connectFrom("TAVRO:TAVRO Out", "virtual"));
    QTRY_VERIFY_WITH_TIMEOUT(manager_->isVirtualSourceHeard(), 2000);
}

QTEST_GUILESS_MAIN(JackMidiOutputTest)
#include "JackMidiOutputTest.moc"
