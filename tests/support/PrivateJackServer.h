#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A JACK server of the test's own, which it starts, stops and kills while
// clients run, and which nobody else uses: where the JACK library is jackd's,
// a jackd under a name of its own, started as scripts/with-jack starts one;
// where it is PipeWire's layer (scripts/with-pipewire), a PipeWire daemon with
// WirePlumber in a runtime folder of its own. Made before any JACK client of
// the process opens, it points them all at itself, for the rest of the
// process.
class PrivateJackServer {
public:
    PrivateJackServer();
    ~PrivateJackServer();
    PrivateJackServer(const PrivateJackServer&) = delete;
    PrivateJackServer& operator=(const PrivateJackServer&) = delete;

    bool isPipeWire() const { return pipeWire_; }
    // The programs it would run that are not installed, or nothing.
    QString missingPrograms() const;

    // Starts the server, with the graph left at its own default period
    // unless a client asks for another, and waits, bounded, until it
    // answers.
    [[nodiscard]] bool start();
    // An orderly stop, or a kill as in a crash.
    void stop(bool kill = false);
    // Stops the server's process (SIGSTOP), as a debugger or a wedged
    // server does: it takes connections and answers none; or lets it go on.
    void pause(bool paused);

private:
    bool pipeWire_;
    QTemporaryDir runtimeFolder_;
    QProcess server_;
    QProcess sessionManager_;
};
