#include "PrivateJackServer.h"

#include "midi/backends/jack/JackMidiBackend.h"
#include "midi/backends/jack/PipeWireLatencyRequest.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>

#include <signal.h>

namespace {

constexpr int patienceMilliseconds = 10000;

void startQuietly(QProcess& process, const QString& program, const QStringList& arguments)
{
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
}

void end(QProcess& process, bool kill)
{
    if (process.state() == QProcess::NotRunning)
        return;
    kill ? process.kill() : process.terminate();
    if (!process.waitForFinished(patienceMilliseconds)) {
        process.kill();
        process.waitForFinished(patienceMilliseconds);
    }
}

} // namespace

PrivateJackServer::PrivateJackServer() : pipeWire_(PipeWireLatencyRequest::jackLayerIsPipeWire())
{
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
    if (!pipeWire_) {
        qputenv("JACK_DEFAULT_SERVER", "tavro-private-" + pid);
        return;
    }
    // PipeWire's clients find their daemon's socket in the runtime folder.
    qputenv("XDG_RUNTIME_DIR", runtimeFolder_.path().toLocal8Bit());
    for (const char* elsewhere : {"PIPEWIRE_REMOTE", "PIPEWIRE_RUNTIME_DIR", "JACK_DEFAULT_SERVER"})
        qunsetenv(elsewhere);
}

PrivateJackServer::~PrivateJackServer()
{
    stop();
}

QString PrivateJackServer::missingPrograms() const
{
    const QStringList programs = pipeWire_ ? QStringList{"pipewire", "wireplumber"} : QStringList{"jackd"};
    QStringList missing;
    for (const QString& program : programs) {
        if (QStandardPaths::findExecutable(program).isEmpty())
            missing << program;
    }
    return missing.join(", ");
}

// A jackd that starts while another of the same user starts or stops can
// fail on their shared registry; it is started again then. WirePlumber
// joins the PipeWire daemon once it answers.
bool PrivateJackServer::start()
{
    for (int waited = 0; waited < patienceMilliseconds; waited += 20) {
        if (server_.state() == QProcess::NotRunning) {
            if (pipeWire_)
                startQuietly(server_, "pipewire", {});
            else
                // Synchronous, as scripts/with-jack starts its server, for the
                // same reason.
                startQuietly(server_, "jackd",
                             {"--sync", "--no-realtime", "-d", "dummy", "-r", "48000", "-p", "64"});
            if (!server_.waitForStarted())
                return false;
        }
        if (JackMidiBackend::serverAnswers()) {
            if (pipeWire_)
                startQuietly(sessionManager_, "wireplumber", {});
            return true;
        }
        QThread::msleep(20);
    }
    return false;
}

// WirePlumber leaves by itself once its daemon is gone, as it does when a
// desktop restarts PipeWire; it is ended here when it lingers.
void PrivateJackServer::stop(bool kill)
{
    end(server_, kill);
    end(sessionManager_, kill);
}

void PrivateJackServer::pause(bool paused)
{
    if (server_.state() == QProcess::Running)
        ::kill(static_cast<pid_t>(server_.processId()), paused ? SIGSTOP : SIGCONT);
}
