#pragma once

#include <QSocketNotifier>

#include <functional>
#include <memory>

// Wakes the thread that created it from any other thread, even from a
// context that allows only async-signal-safe calls (JACK's shutdown
// callback): `wake` writes one byte to a pipe, and the creating thread's
// event loop reads them all and calls `onWake` once. Wakes that come
// before the loop gets to it collapse into one call.
class WakeupPipe {
public:
    explicit WakeupPipe(std::function<void()> onWake);
    ~WakeupPipe();
    WakeupPipe(const WakeupPipe&) = delete;
    WakeupPipe& operator=(const WakeupPipe&) = delete;

    void wake() const noexcept;

private:
    void drain();
    void closeEnds();

    int readEnd_ = -1;
    int writeEnd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> onWake_;
};
