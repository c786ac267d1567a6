#include "midi/backends/jack/WakeupPipe.h"

#include "midi/MidiLog.h"

#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

bool makeNonBlocking(int fd)
{
    const int flags = fcntl(fd, F_GETFL);
    return flags != -1 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) != -1 && fcntl(fd, F_SETFD, FD_CLOEXEC) != -1;
}

} // namespace

WakeupPipe::WakeupPipe(std::function<void()> onWake) : onWake_(std::move(onWake))
{
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) {
        qCWarning(lcMidi) << "No pipe to wake the main thread:" << std::strerror(errno);
        return;
    }
    readEnd_ = ends[0];
    writeEnd_ = ends[1];
    // Neither end may ever block: not the JACK thread that wakes, not the
    // main thread that drains.
    if (!makeNonBlocking(readEnd_) || !makeNonBlocking(writeEnd_)) {
        qCWarning(lcMidi) << "No non-blocking pipe to wake the main thread:" << std::strerror(errno);
        closeEnds();
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(readEnd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { drain(); });
}

WakeupPipe::~WakeupPipe()
{
    notifier_.reset();
    closeEnds();
}

void WakeupPipe::closeEnds()
{
    for (int* end : {&readEnd_, &writeEnd_}) {
        if (*end != -1)
            ::close(*end);
        *end = -1;
    }
}

void WakeupPipe::wake() const noexcept
{
    // A full pipe already holds a wake-up, so a failed write loses nothing.
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(writeEnd_, &byte, 1);
}

void WakeupPipe::drain()
{
    std::array<char, 64> bytes{};
    while (::read(readEnd_, bytes.data(), bytes.size()) > 0) {
    }
    onWake_();
}
