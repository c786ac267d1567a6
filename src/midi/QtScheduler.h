#pragma once

#include "Scheduler.h"

#include <QObject>

#include <unordered_map>

class QTimer;

// Runs each task from a single-shot precise timer of the thread the
// scheduler lives in, the main thread in the application. Destroying the
// scheduler drops the tasks that have not run.
class QtScheduler final : public QObject, public Scheduler {
    Q_OBJECT

public:
    explicit QtScheduler(QObject* parent = nullptr);

    TaskId schedule(std::chrono::milliseconds delay, Task task) override;
    void cancel(TaskId id) override;

private:
    void run(TaskId id, const Task& task);

    TaskId lastId_ = 0;
    std::unordered_map<TaskId, QTimer*> timers_;
};
