#include "JackTestPeer.h"
#include "ManualScheduler.h"
#include "midi/backends/jack/JackMidiBackend.h"
#include "midi/backends/jack/PipeWireLatencyRequest.h"
#include "midi/MidiOutputManager.h"
#include "PrivateJackServer.h"

#include <QTest>

#include <memory>
#include <optional>

// TAVRO's client on a PipeWire daemon of the test's own, whose graph no one
// else asks anything of: it runs at PipeWire's default period until TAVRO
// joins. Runs through PipeWire's JACK layer only (scripts/with-pipewire).

class PipeWireLatencyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void idleGraphRunsAtTheRequestedPeriod_data();
    void idleGraphRunsAtTheRequestedPeriod();

private:
    std::optional<PrivateJackServer> server_;
    ManualScheduler scheduler_;
};

void PipeWireLatencyTest::initTestCase()
{
    if (!PipeWireLatencyRequest::jackLayerIsPipeWire())
        QSKIP("The JACK library is not PipeWire's; scripts/test runs these tests through scripts/with-pipewire");
    server_.emplace();
    if (const QString missing = server_->missingPrograms(); !missing.isEmpty())
        QFAIL(qPrintable(missing + " not installed; scripts/setup installs it"));
}

void PipeWireLatencyTest::cleanup()
{
    server_->stop();
    qunsetenv(PipeWireLatencyRequest::variable);
}

void PipeWireLatencyTest::idleGraphRunsAtTheRequestedPeriod_data()
{
    QTest::addColumn<QByteArray>("userValue");
    QTest::addColumn<jack_nframes_t>("period");
    QTest::newRow("TAVRO's own request") << QByteArray() << jack_nframes_t{128};
    QTest::newRow("the user's value stands") << QByteArray("256/48000") << jack_nframes_t{256};
}

// PipeWire's JACK clients hold the graph at its period while they run, so
// TAVRO joins first, as it does when it starts before the synth; the peer
// then runs at whatever period TAVRO's arrival gave the graph.
void PipeWireLatencyTest::idleGraphRunsAtTheRequestedPeriod()
{
    QFETCH(QByteArray, userValue);
    QFETCH(jack_nframes_t, period);
    if (!userValue.isEmpty())
        qputenv(PipeWireLatencyRequest::variable, userValue);
    QVERIFY(server_->start());

    const MidiOutputManager manager(std::make_unique<JackMidiBackend>(), scheduler_);
    QCOMPARE(manager.statusText(), QStringLiteral("Virtual output active"));
    // Programs that TAVRO starts inherit only what the user set.
    QCOMPARE(qgetenv(PipeWireLatencyRequest::variable), userValue);
    QCOMPARE(qEnvironmentVariableIsSet(PipeWireLatencyRequest::variable), !userValue.isEmpty());
    JackTestPeer peer("tavro-latency-peer");
    QVERIFY(peer.isOpen());
    QTRY_COMPARE(jack_get_buffer_size(peer.client()), period);
}

QTEST_GUILESS_MAIN(PipeWireLatencyTest)
#include "PipeWireLatencyTest.moc"
