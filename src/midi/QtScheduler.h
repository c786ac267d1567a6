#pragma once

#include "midi/Scheduler.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <map>
#include <utility>

// Runs tasks on the thread the scheduler lives in, the main thread in the
// application, from one precise timer that waits for the earliest task.
// Scheduling and cancelling touch only a queue: a strummed chord schedules
// and cancels several tasks on every key press, and a timer object for each
// would cost more than the rest of the press. Destroying the scheduler drops
// the tasks that have not run.
class QtScheduler final : public QObject, public Scheduler {
    Q_OBJECT

public:
    explicit QtScheduler(QObject* parent = nullptr);

    TaskId schedule(std::chrono::milliseconds delay, Task task) override;
    void cancel(TaskId id) override;

private:
    using Clock = std::chrono::steady_clock;
    // Ordered by due time, then by scheduling order.
    using Slot = std::pair<Clock::time_point, TaskId>;

    void runDueTasks();
    void waitForEarliest();

    QTimer timer_;
    TaskId lastId_ = 0;
    std::map<Slot, Task> tasks_;
    std::map<TaskId, Clock::time_point> dueTimes_;
};
