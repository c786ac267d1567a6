#include "ManualScheduler.h"

#include <algorithm>

Scheduler::TaskId ManualScheduler::schedule(std::chrono::milliseconds delay, Task task)
{
    const TaskId id = ++lastId_;
    const auto due = now_ + std::max(delay, std::chrono::milliseconds(0));
    tasks_.emplace(Slot{due, id}, std::move(task));
    dueTimes_.emplace(id, due);
    return id;
}

void ManualScheduler::cancel(TaskId id)
{
    const auto found = dueTimes_.find(id);
    if (found == dueTimes_.end())
        return;
    tasks_.erase(Slot{found->second, id});
    dueTimes_.erase(found);
}

void ManualScheduler::advanceBy(std::chrono::milliseconds duration)
{
    const auto end = now_ + duration;
    while (!tasks_.empty() && tasks_.begin()->first.first <= end) {
        auto next = tasks_.extract(tasks_.begin());
        now_ = next.key().first;
        dueTimes_.erase(next.key().second);
        next.mapped()();
    }
    now_ = end;
}
