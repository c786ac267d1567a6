#include "midi/QtScheduler.h"

QtScheduler::QtScheduler(QObject* parent) : QObject(parent)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &QtScheduler::runDueTasks);
}

Scheduler::TaskId QtScheduler::schedule(std::chrono::milliseconds delay, Task task)
{
    const TaskId id = ++lastId_;
    const auto due = Clock::now() + delay;
    const bool isEarliest = tasks_.empty() || due < tasks_.begin()->first.first;
    tasks_.emplace(Slot{due, id}, std::move(task));
    dueTimes_.emplace(id, due);
    if (isEarliest)
        waitForEarliest();
    return id;
}

void QtScheduler::cancel(TaskId id)
{
    const auto found = dueTimes_.find(id);
    if (found == dueTimes_.end())
        return;
    tasks_.erase(Slot{found->second, id});
    dueTimes_.erase(found);
    // The timer may stay armed; waking to find nothing due costs one check.
}

void QtScheduler::runDueTasks()
{
    // Each task is taken out before it runs, so it may schedule or cancel
    // others, itself included, without disturbing the walk.
    while (!tasks_.empty() && tasks_.begin()->first.first <= Clock::now()) {
        const auto next = tasks_.begin();
        const Task task = std::move(next->second);
        dueTimes_.erase(next->first.second);
        tasks_.erase(next);
        task();
    }
    waitForEarliest();
}

void QtScheduler::waitForEarliest()
{
    if (tasks_.empty()) {
        timer_.stop();
        return;
    }
    const auto remaining = tasks_.begin()->first.first - Clock::now();
    // Rounded up, so the timer never fires before the task is due.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(std::max(remaining, Clock::duration::zero()));
    timer_.start(wait);
}
