#include "LogRecorder.h"

#include <atomic>

namespace {

std::atomic<LogRecorder*> current{nullptr};

} // namespace

LogRecorder::LogRecorder()
{
    current = this;
    previous_ = qInstallMessageHandler(&LogRecorder::record);
}

LogRecorder::~LogRecorder()
{
    qInstallMessageHandler(previous_);
    current = nullptr;
}

QStringList LogRecorder::warnings(const char* category) const
{
    const std::lock_guard lock(mutex_);
    QStringList texts;
    for (const Message& message : messages_) {
        if (message.category == QLatin1StringView(category) && message.type != QtDebugMsg
            && message.type != QtInfoMsg)
            texts.append(message.text);
    }
    return texts;
}

void LogRecorder::record(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    LogRecorder* recorder = current;
    if (!recorder)
        return;
    const std::lock_guard lock(recorder->mutex_);
    recorder->messages_.append({QString::fromUtf8(context.category ? context.category : ""), type, text});
}
