#include "ManualScheduler.h"
#include "midi/backends/alsa/AlsaMidiBackend.h"
#include "midi/backends/jack/JackClientOpening.h"
#include "midi/backends/jack/JackMidiBackend.h"
#include "midi/backends/jack/PipeWireLatencyRequest.h"
#include "midi/MidiBackendFactory.h"
#include "midi/MidiOutputManager.h"

#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <memory>
#include <string>

// A JACK server that takes a client's connection and never answers, as a
// jackd stopped with SIGSTOP or wedged does: a socket where jackd's would be
// that listens and never replies. Its name is the test's own, so no real
// server is touched.

namespace {

using namespace std::chrono_literals;

class SilentJackServer {
public:
    explicit SilentJackServer(const std::string& name)
        : path_("/dev/shm/jack_" + name + "_" + std::to_string(getuid()) + "_0")
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path_.copy(address.sun_path, sizeof(address.sun_path) - 1);
        socket_ = socket(AF_UNIX, SOCK_STREAM, 0);
        listening_ = socket_ >= 0 && bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                     listen(socket_, 8) == 0;
    }
    ~SilentJackServer() { stop(); }
    SilentJackServer(const SilentJackServer&) = delete;
    SilentJackServer& operator=(const SilentJackServer&) = delete;

    bool isListening() const { return listening_; }
    // As the server dies at last: the clients that wait are refused.
    void stop()
    {
        if (socket_ < 0)
            return;
        close(socket_);
        socket_ = -1;
        unlink(path_.c_str());
    }

private:
    std::string path_;
    int socket_ = -1;
    bool listening_ = false;
};

} // namespace

class JackHangingServerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void startGoesOnAsWithoutAServerAndSaysSo();
    void aForcedJackSaysTheServerHangs();
    void aServerThatDiesAtLastIsNoServer();

private:
    std::unique_ptr<SilentJackServer> server_;
    ManualScheduler scheduler_;
};

void JackHangingServerTest::initTestCase()
{
    if (PipeWireLatencyRequest::jackLayerIsPipeWire())
        QSKIP("PipeWire's JACK layer talks to the PipeWire daemon, not to a JACK server's socket");
    const std::string name = "tavro-silent-" + std::to_string(getpid());
    qputenv("JACK_DEFAULT_SERVER", QByteArray::fromStdString(name));
    server_ = std::make_unique<SilentJackServer>(name);
    QVERIFY(server_->isListening());
}

void JackHangingServerTest::cleanupTestCase()
{
    server_.reset();
    // The open that waited ends once its server is gone.
    QTRY_VERIFY_WITH_TIMEOUT(!JackClientOpening::isWaitingForAServer(), 10000);
}

// The start takes the road it takes without a JACK server: the ALSA
// sequencer when it answers, else the backend that keeps asking, and the
// status line tells why. Asking again does not wait a second time.
void JackHangingServerTest::startGoesOnAsWithoutAServerAndSaysSo()
{
    MidiBackendFactory::Opening opening(QByteArray{});
    auto backend = opening.take();
    QVERIFY(dynamic_cast<JackMidiBackend*>(backend.get()) == nullptr);
    if (AlsaMidiBackend::sequencerAnswers())
        QSKIP("The ALSA sequencer answers, and TAVRO plays through it");
    MidiOutputManager manager(std::move(backend), scheduler_);
    QCOMPARE(manager.statusText(), QStringLiteral("MIDI server not responding"));
    QVERIFY(manager.isStatusAProblem());
    scheduler_.advanceBy(2s);
    QCOMPARE(manager.statusText(), QStringLiteral("MIDI server not responding"));
}

void JackHangingServerTest::aForcedJackSaysTheServerHangs()
{
    MidiBackendFactory::Opening opening("jack");
    MidiOutputManager manager(opening.take(), scheduler_);
    QCOMPARE(manager.statusText(), QStringLiteral("MIDI server not responding"));
}

void JackHangingServerTest::aServerThatDiesAtLastIsNoServer()
{
    MidiOutputManager manager(std::make_unique<JackMidiBackend>(), scheduler_);
    QCOMPARE(manager.statusText(), QStringLiteral("MIDI server not responding"));
    server_->stop();
    QTRY_VERIFY_WITH_TIMEOUT(!JackClientOpening::isWaitingForAServer(), 10000);
    scheduler_.advanceBy(2s);
    QCOMPARE(manager.statusText(), QStringLiteral("MIDI server disconnected"));
}

QTEST_GUILESS_MAIN(JackHangingServerTest)
#include "JackHangingServerTest.moc"
