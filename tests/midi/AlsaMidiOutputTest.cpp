#include "AlsaTestPeer.h"
#include "midi/backends/alsa/AlsaMidiBackend.h"
#include "MidiBackendContract.h"

#include <QFileInfo>
#include <QTest>

// Runs against the machine's ALSA sequencer and checks what another
// sequencer client really receives: what every backend owes the manager,
// and the subscriptions ALSA keeps. Machines without a sound subsystem (CI
// containers) skip it.

class AlsaMidiOutputTest : public MidiBackendContract {
    Q_OBJECT

protected:
    std::unique_ptr<MidiTestPeer> openPeer() override { return std::make_unique<AlsaTestPeer>("tavro-alsa-peer"); }
    std::unique_ptr<MidiBackend> openBackend() override { return std::make_unique<AlsaMidiBackend>(); }

private slots:
    void initTestCase();

    void subscriptionsOfTheVirtualSourceSurviveARestart();
};

void AlsaMidiOutputTest::initTestCase()
{
    if (!QFileInfo::exists("/dev/snd/seq"))
        QSKIP("This machine has no ALSA sequencer (/dev/snd/seq is absent); "
              "the ALSA backend is tested where it exists");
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
    const ConnectionMemory::Connections toPeer{{"TAVRO Out", {peer_->fullName("virtual")}}};

    startWithMemory();
    QVERIFY(peer_->connectFrom("TAVRO:TAVRO Out", "virtual", arrival));
    QTRY_VERIFY_WITH_TIMEOUT(stored == toPeer, 5000);

    startWithMemory();
    manager_->send({on(60)}, 0);
    QVERIFY(peer_->waitForMessages(1, arrival));
    QCOMPARE(peer_->messages(), Messages{onAt("virtual", 60)});
}

QTEST_GUILESS_MAIN(AlsaMidiOutputTest)
#include "AlsaMidiOutputTest.moc"
