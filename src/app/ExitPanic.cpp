#include "ExitPanic.h"

#include <cstdlib>

namespace {

ExitPanic* armed = nullptr;
// Qt hands out its default handler when no other was installed, never none.
QtMessageHandler previousHandler = nullptr;

} // namespace

ExitPanic::ExitPanic(std::function<void()> action)
    : action_(std::move(action))
    , thread_(std::this_thread::get_id())
{
    // std::atexit cannot be undone: the handler registered by the first
    // instance serves every later one.
    static const bool registered = std::atexit(&ExitPanic::runOnce) == 0;
    Q_UNUSED(registered);
    armed = this;
    previousHandler = qInstallMessageHandler(&ExitPanic::handleMessage);
}

ExitPanic::~ExitPanic()
{
    qInstallMessageHandler(previousHandler);
    armed = nullptr;
}

bool ExitPanic::isLastMessage(QtMsgType type, const QString& message)
{
    // Qt's Wayland client warns with one of two texts that start alike, then
    // calls _exit().
    return type == QtFatalMsg || (type == QtWarningMsg && message.startsWith(QLatin1String("The Wayland connection")));
}

void ExitPanic::runOnce()
{
    ExitPanic* const panic = armed;
    if (panic == nullptr || std::this_thread::get_id() != panic->thread_)
        return;
    // What the action logs comes back through the message handler.
    armed = nullptr;
    panic->action_();
}

void ExitPanic::handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    previousHandler(type, context, message);
    if (isLastMessage(type, message))
        runOnce();
}
