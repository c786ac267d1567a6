#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP (a logout, a closed terminal, a kill)
// into an orderly quit of the event loop, so the shutdown panic still goes
// out and no note keeps sounding on the synth after TAVRO is gone. The
// signal handler only writes a byte to a pipe; the quit happens on the main
// thread. One instance per process.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

private:
    static void handle(int signal);
    void quit();

    QSocketNotifier* notifier_ = nullptr;
};
