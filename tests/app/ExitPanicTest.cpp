#include "app/ExitPanic.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>
#include <unistd.h>

// Each case ends a child process the way TAVRO can end; the panic's action
// leaves its mark on the child's standard error.

namespace {

struct ExitCase {
    const char* name;
    std::function<void()> end;
    std::function<bool(int)> status;
    // The whole of what the child writes, as a regular expression.
    const char* output;
};

void markSweep()
{
    std::fputs("swept\n", stderr);
}

class ExitPath : public testing::TestWithParam<ExitCase> {};

TEST_P(ExitPath, SilencesExactlyTheExitsThatSkipTheQuit)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(GetParam().end(), GetParam().status, GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExitPath,
    testing::Values(
        ExitCase{"exit_from_the_main_thread",
                 [] {
                     const ExitPanic panic(&markSweep);
                     qInfo("playing");
                     std::exit(3);
                 },
                 testing::ExitedWithCode(3), "^playing\nswept\n$"},
        // Qt's Wayland client, when the compositor goes away.
        ExitCase{"wayland_connection_broken",
                 [] {
                     const ExitPanic panic(&markSweep);
                     qWarning("The Wayland connection broke. Did the Wayland compositor die?");
                     _exit(1);
                 },
                 testing::ExitedWithCode(1), "^The Wayland connection broke[^\n]*\nswept\n$"},
        // Qt's Wayland client reads events on a thread of its own.
        ExitCase{"wayland_connection_broken_on_its_event_thread",
                 [] {
                     const ExitPanic panic(&markSweep);
                     std::thread([] {
                         qWarning("The Wayland connection broke. Did the Wayland compositor die?");
                         _exit(1);
                     }).detach();
                     QCoreApplication::exec();
                 },
                 testing::ExitedWithCode(1), "^The Wayland connection broke[^\n]*\nswept\n$"},
        ExitCase{"fatal_message",
                 [] {
                     const ExitPanic panic(&markSweep);
                     qFatal("broken");
                 },
                 testing::KilledBySignal(SIGABRT), "^broken\nswept\n$"},
        // The ordinary quit has sent its own panic by the time the shell,
        // and this object in it, is gone.
        ExitCase{"exit_after_the_ordinary_end",
                 [] {
                     { const ExitPanic panic(&markSweep); }
                     std::exit(0);
                 },
                 testing::ExitedWithCode(0), "^$"},
        // The action runs where the models it touches live, the main thread,
        // before the exit goes on.
        ExitCase{"exit_from_another_thread",
                 [] {
                     const ExitPanic panic(&markSweep);
                     std::thread([] { std::exit(4); }).detach();
                     QCoreApplication::exec();
                 },
                 testing::ExitedWithCode(4), "^swept\n$"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
