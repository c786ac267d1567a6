#include "app/ExitPanic.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

namespace {

using namespace std::chrono_literals;

// Far longer than the drain of the MIDI client; a main thread that is stuck
// is not waited for any longer.
constexpr auto mainThreadPatience = 2s;

enum class Stage { idle, armed, running, done };

std::mutex mutex;
std::condition_variable stageChanged;
Stage stage = Stage::idle;
ExitPanic* armed = nullptr;
// Qt hands out its default handler when no other was installed, never none.
QtMessageHandler previousHandler = nullptr;

void setStage(Stage next)
{
    {
        const std::lock_guard lock(mutex);
        stage = next;
    }
    stageChanged.notify_all();
}

} // namespace

ExitPanic::ExitPanic(std::function<void()> action)
    : action_(std::move(action))
    , thread_(std::this_thread::get_id())
{
    // std::atexit cannot be undone: the handler registered by the first
    // instance serves every later one.
    static const bool registered = std::atexit(&ExitPanic::runBeforeExit) == 0;
    Q_UNUSED(registered);
    {
        const std::lock_guard lock(mutex);
        armed = this;
        stage = Stage::armed;
    }
    previousHandler = qInstallMessageHandler(&ExitPanic::handleMessage);
}

ExitPanic::~ExitPanic()
{
    qInstallMessageHandler(previousHandler);
    const std::lock_guard lock(mutex);
    armed = nullptr;
    stage = Stage::idle;
}

bool ExitPanic::isLastMessage(QtMsgType type, const QString& message)
{
    // Qt's Wayland client warns with one of two texts that start alike, then
    // calls _exit().
    return type == QtFatalMsg || (type == QtWarningMsg && message.startsWith(QLatin1String("The Wayland connection")));
}

void ExitPanic::runOnOwnThread()
{
    ExitPanic* panic = nullptr;
    {
        const std::lock_guard lock(mutex);
        if (stage != Stage::armed || std::this_thread::get_id() != armed->thread_)
            return;
        panic = armed;
        stage = Stage::running;
    }
    panic->action_();
    setStage(Stage::done);
}

// On its own thread at once; from another, handed to the own thread's event
// loop, and waited for while it runs there.
void ExitPanic::runBeforeExit()
{
    std::unique_lock lock(mutex);
    if (stage == Stage::idle || stage == Stage::done)
        return;
    if (std::this_thread::get_id() == armed->thread_) {
        lock.unlock();
        runOnOwnThread();
        return;
    }
    if (stage == Stage::armed && QCoreApplication::instance() != nullptr)
        QMetaObject::invokeMethod(QCoreApplication::instance(), &ExitPanic::runOnOwnThread, Qt::QueuedConnection);
    stageChanged.wait_for(lock, mainThreadPatience, [] { return stage != Stage::armed && stage != Stage::running; });
}

void ExitPanic::handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    previousHandler(type, context, message);
    if (isLastMessage(type, message))
        runBeforeExit();
}
