#include "app/TerminationSignals.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>

namespace {

class Termination : public testing::TestWithParam<int> {};

// A kill or logout ends the event loop the ordinary way, so everything tied
// to the quit notice (the shutdown panic among it) still runs.
TEST_P(Termination, SignalQuitsTheEventLoopThroughTheQuitNotice)
{
    TerminationSignals watcher;
    bool quitNoticed = false;
    const auto connection =
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [&] { quitNoticed = true; });
    QTimer::singleShot(0, [] { std::raise(GetParam()); });
    // Bounded: a lost signal fails the test instead of hanging it.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(quitNoticed);
    QObject::disconnect(connection);
}

INSTANTIATE_TEST_SUITE_P(Signals, Termination, testing::Values(SIGTERM, SIGINT, SIGHUP));
}
