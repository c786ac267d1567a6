#include "AlsaTestPeer.h"
#include "ManualScheduler.h"
#include "MidiOutputManager.h"
#include "backends/alsa/AlsaMidiBackend.h"

#include <QFileInfo>
#include <QTest>

#include <memory>

// Runs against the machine's ALSA sequencer and checks what another
// sequencer client really receives. Machines without a sound subsystem
// (CI containers) skip it.

Q_DECLARE_METATYPE(std::optional<AlsaTestPeer::Message>)

namespace {

using namespace std::chrono_literals;
using Message = AlsaTestPeer::Message;

constexpr auto arrival = 2s;
// Long enough for a message that was wrongly sent to have arrived.
constexpr auto silence = 200ms;

NoteEvent on(int note, int channel = 1)
{
    return {EventType::noteOn, note, 100, channel, "a"};
}

} // namespace

class AlsaMidiOutputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void routesThroughVirtualSourceOrSelectedDestinationNeverBoth();
    void encodesWithClampsAndSweepsInOrder();
    void destinationListFollowsAPeerPort();
    void subscriptionsOfTheVirtualSourceSurviveARestart();

private:
    quint32 destinationId(const QString& name) const;
    QString peerPortName(const char* port) const;

    ManualScheduler scheduler_;
    std::unique_ptr<AlsaTestPeer> peer_;
    std::unique_ptr<MidiOutputManager> manager_;
    int virtualPort_ = -1;
    int destPort_ = -1;
};

void AlsaMidiOutputTest::initTestCase()
{
    if (!QFileInfo::exists("/dev/snd/seq"))
        QSKIP("This machine has no ALSA sequencer (/dev/snd/seq is absent); "
              "the ALSA backend is tested where it exists");
}

void AlsaMidiOutputTest::init()
{
    peer_ = std::make_unique<AlsaTestPeer>("tavro-alsa-peer");
    QVERIFY(peer_->isOpen());
    virtualPort_ = peer_->addInput("virtual");
    destPort_ = peer_->addInput("dest");
    QVERIFY(virtualPort_ >= 0 && destPort_ >= 0);
    manager_ = std::make_unique<MidiOutputManager>(std::make_unique<AlsaMidiBackend>(), scheduler_);
    QCOMPARE(manager_->statusText(), QStringLiteral("Virtueller Ausgang aktiv"));
    QVERIFY(peer_->subscribeTo("TAVRO", "TAVRO Out", virtualPort_));
}

void AlsaMidiOutputTest::cleanup()
{
    manager_.reset();
    peer_.reset();
}

quint32 AlsaMidiOutputTest::destinationId(const QString& name) const
{
    for (const auto& destination : manager_->destinations()) {
        if (destination.name == name)
            return destination.id;
    }
    return 0;
}

QString AlsaMidiOutputTest::peerPortName(const char* port) const
{
    return QString::fromStdString(peer_->clientName()) + ":" + port;
}

void AlsaMidiOutputTest::routesThroughVirtualSourceOrSelectedDestinationNeverBoth()
{
    manager_->send({on(60)}, 0);
    QCOMPARE(peer_->nextMessage(arrival), std::optional(Message{virtualPort_, {0x90, 60, 100}}));

    const quint32 dest = destinationId(peerPortName("dest"));
    QVERIFY(dest != 0);
    manager_->setSelectedDestinationID(dest);
    manager_->send({on(62)}, 0);
    QCOMPARE(peer_->nextMessage(arrival), std::optional(Message{destPort_, {0x90, 62, 100}}));
    QCOMPARE(peer_->nextMessage(silence), std::optional<Message>());
}

void AlsaMidiOutputTest::encodesWithClampsAndSweepsInOrder()
{
    manager_->send({on(200, 0), on(-5, 17)}, 0);
    QCOMPARE(peer_->nextMessage(arrival), std::optional(Message{virtualPort_, {0x90, 127, 100}}));
    QCOMPARE(peer_->nextMessage(arrival), std::optional(Message{virtualPort_, {0x9F, 0, 100}}));

    manager_->sendAllNotesOff();
    for (std::uint8_t channel = 0; channel < 16; ++channel) {
        for (const std::uint8_t controller : {123, 120}) {
            const Message expected{virtualPort_, {static_cast<std::uint8_t>(0xB0 + channel), controller, 0}};
            QCOMPARE(peer_->nextMessage(arrival), std::optional(expected));
        }
    }
}

void AlsaMidiOutputTest::destinationListFollowsAPeerPort()
{
    const int port = peer_->addInput("synth");
    QVERIFY(port >= 0);
    QTRY_VERIFY_WITH_TIMEOUT(destinationId(peerPortName("synth")) != 0, 5000);
    const quint32 id = destinationId(peerPortName("synth"));
    peer_->removeInput(port);
    QTRY_COMPARE_WITH_TIMEOUT(destinationId(peerPortName("synth")), 0u, 5000);
    QVERIFY(peer_->addInput("synth") >= 0);
    QTRY_COMPARE_WITH_TIMEOUT(destinationId(peerPortName("synth")), id, 5000);
}

// TAVRO started again with the subscriptions it remembered, as the
// application keeps them in its preferences.
void AlsaMidiOutputTest::subscriptionsOfTheVirtualSourceSurviveARestart()
{
    ConnectionMemory::Connections stored;
    const auto startWithMemory = [&] {
        manager_.reset();
        auto backend = std::make_unique<AlsaMidiBackend>();
        backend->keepConnections(stored, [&](const ConnectionMemory::Connections& kept) { stored = kept; });
        manager_ = std::make_unique<MidiOutputManager>(std::move(backend), scheduler_);
    };
    const ConnectionMemory::Connections toPeer{{"TAVRO Out", {peerPortName("virtual").toStdString()}}};

    startWithMemory();
    QVERIFY(peer_->subscribeTo("TAVRO", "TAVRO Out", virtualPort_));
    QTRY_VERIFY_WITH_TIMEOUT(stored == toPeer, 5000);

    startWithMemory();
    manager_->send({on(60)}, 0);
    QCOMPARE(peer_->nextMessage(arrival), std::optional(Message{virtualPort_, {0x90, 60, 100}}));
}

QTEST_GUILESS_MAIN(AlsaMidiOutputTest)
#include "AlsaMidiOutputTest.moc"
