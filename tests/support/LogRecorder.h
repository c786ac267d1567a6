#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <mutex>

// Takes what Qt's logging receives while it lives, from any thread, instead
// of printing it, so that a test can read what one logging category said.
// One at a time.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();

    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    // The warnings (and worse) of the category so far, in their order.
    QStringList warnings(const char* category) const;

private:
    struct Message {
        QString category;
        QtMsgType type;
        QString text;
    };

    static void record(QtMsgType type, const QMessageLogContext& context, const QString& text);

    QtMessageHandler previous_;
    mutable std::mutex mutex_;
    QList<Message> messages_;
};
