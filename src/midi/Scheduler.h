#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

// Delayed work on the main thread: strummed note-ons, highlight steps,
// reconnection attempts. The application runs it on Qt timers; tests advance
// a manual clock, so timing is exact and no test waits for time to pass.
class Scheduler {
public:
    // Never 0, never reused while the scheduler lives.
    using TaskId = std::uint64_t;
    using Task = std::function<void()>;

    virtual ~Scheduler() = default;

    // Runs `task` once on the main thread after `delay`. Tasks due at the
    // same time run in the order they were scheduled.
    virtual TaskId schedule(std::chrono::milliseconds delay, Task task) = 0;
    // A cancelled task never runs. Cancelling a task that has already run
    // or been cancelled does nothing.
    virtual void cancel(TaskId id) = 0;
};
