#include "QtScheduler.h"

#include <QTimer>

QtScheduler::QtScheduler(QObject* parent) : QObject(parent) {}

Scheduler::TaskId QtScheduler::schedule(std::chrono::milliseconds delay, Task task)
{
    const TaskId id = ++lastId_;
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this, id, task = std::move(task)] { run(id, task); });
    timers_.emplace(id, timer);
    timer->start(delay);
    return id;
}

void QtScheduler::cancel(TaskId id)
{
    const auto found = timers_.find(id);
    if (found == timers_.end())
        return;
    delete found->second;
    timers_.erase(found);
}

void QtScheduler::run(TaskId id, const Task& task)
{
    // The timer's connection owns the task, so the timer may only go once the
    // task has returned.
    const auto found = timers_.find(id);
    found->second->deleteLater();
    timers_.erase(found);
    task();
}
