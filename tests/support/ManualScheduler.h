#pragma once

#include "midi/Scheduler.h"

#include <chrono>
#include <map>
#include <utility>

// A clock that moves only when a test moves it. Tasks run inside
// `advanceBy`, in the order they fall due, each with the clock at its due
// time; a task scheduled while the clock advances runs in the same call if
// it falls due before the end.
class ManualScheduler final : public Scheduler {
public:
    TaskId schedule(std::chrono::milliseconds delay, Task task) override;
    void cancel(TaskId id) override;

    void advanceBy(std::chrono::milliseconds duration);
    // Tasks scheduled and neither run nor cancelled yet.
    std::size_t waitingTasks() const { return tasks_.size(); }

private:
    // Ordered by due time, then by scheduling order.
    using Slot = std::pair<std::chrono::milliseconds, TaskId>;

    std::chrono::milliseconds now_{0};
    TaskId lastId_ = 0;
    std::map<Slot, Task> tasks_;
    std::map<TaskId, std::chrono::milliseconds> dueTimes_;
};
