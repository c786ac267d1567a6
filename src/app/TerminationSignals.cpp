#include "app/TerminationSignals.h"

#include "app/AppLog.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array handledSignals{SIGTERM, SIGINT, SIGHUP};

// Written by the handler, read on the main thread.
std::array<int, 2> wakeup{-1, -1};

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, wakeup.data()) != 0) {
        qCWarning(lcApp, "TAVRO: cannot watch for termination signals; a kill will skip the shutdown panic");
        return;
    }
    notifier_ = new QSocketNotifier(wakeup[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::quit);
    struct sigaction action = {};
    action.sa_handler = &TerminationSignals::handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : handledSignals)
        ::sigaction(signal, &action, nullptr);
    // A save past the file-size limit is a failed write that is reported,
    // not a reason to end with notes sounding.
    std::signal(SIGXFSZ, SIG_IGN);
}

TerminationSignals::~TerminationSignals()
{
    for (const int signal : handledSignals)
        std::signal(signal, SIG_DFL);
    for (int& end : wakeup) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

void TerminationSignals::handle(int)
{
    const char byte = 1;
    // Only async-signal-safe calls here; a full pipe already holds a wakeup.
    [[maybe_unused]] const auto written = ::write(wakeup[0], &byte, 1);
}

void TerminationSignals::quit()
{
    char bytes[16];
    while (::read(wakeup[1], bytes, sizeof bytes) > 0) {
    }
    QCoreApplication::quit();
}
