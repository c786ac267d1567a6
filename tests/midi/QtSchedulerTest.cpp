#include "midi/QtScheduler.h"

#include <QTest>

#include <vector>

// The application's scheduler on real Qt timers; everything else is tested
// with the manual clock.

using namespace std::chrono_literals;

class QtSchedulerTest : public QObject {
    Q_OBJECT

private slots:
    void runsTasksInDueOrderAndSkipsCancelledOnes();
    void aTaskMayCancelALaterOne();
};

void QtSchedulerTest::runsTasksInDueOrderAndSkipsCancelledOnes()
{
    QtScheduler scheduler;
    std::vector<char> ran;
    scheduler.schedule(30ms, [&] { ran.push_back('c'); });
    const auto cancelled = scheduler.schedule(20ms, [&] { ran.push_back('x'); });
    scheduler.schedule(10ms, [&] { ran.push_back('a'); });
    scheduler.schedule(10ms, [&] { ran.push_back('b'); });
    scheduler.cancel(cancelled);
    QTRY_COMPARE_WITH_TIMEOUT(ran.size(), std::size_t{3}, 5000);
    QCOMPARE(ran, (std::vector<char>{'a', 'b', 'c'}));
}

void QtSchedulerTest::aTaskMayCancelALaterOne()
{
    QtScheduler scheduler;
    std::vector<char> ran;
    Scheduler::TaskId later = 0;
    scheduler.schedule(5ms, [&] {
        ran.push_back('a');
        scheduler.cancel(later);
        scheduler.schedule(20ms, [&] { ran.push_back('c'); });
    });
    later = scheduler.schedule(10ms, [&] { ran.push_back('b'); });
    QTRY_COMPARE_WITH_TIMEOUT(ran.size(), std::size_t{2}, 5000);
    QCOMPARE(ran, (std::vector<char>{'a', 'c'}));
}

QTEST_GUILESS_MAIN(QtSchedulerTest)
#include "QtSchedulerTest.moc"
