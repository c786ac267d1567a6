#pragma once

#include "TestCertificateAuthority.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSslServer>
#include <QString>

#include <atomic>
#include <optional>
#include <utility>

// An HTTPS server on 127.0.0.1 with a certificate of the test authority,
// answering each GET from a table of paths; an unknown path gets 404. One
// request per connection, in the thread the server was made in.
class LoopbackHttpsServer : public QObject {
    Q_OBJECT

public:
    struct Answer {
        int status = 200;
        QByteArray body;
        QList<std::pair<QByteArray, QByteArray>> headers;
        // The connection breaks after this many bytes of the body, though
        // the headers promised all of it.
        std::optional<qsizetype> breakAfter;
        // Instead of the body: this many filler bytes, sent as fast as the
        // peer takes them, with no Content-Length but one of the headers.
        std::optional<qint64> fillerBytes = {};
        // Takes the request and never answers.
        bool isSilent = false;
    };

    explicit LoopbackHttpsServer(const TestCertificateAuthority& authority);

    void answer(const QString& path, Answer answer);
    // "https://127.0.0.1:<port><path>"
    QString address(const QString& path) const;
    int requests(const QString& path) const { return requests_.value(path); }
    // Of all filler bodies so far; read from any thread.
    qint64 fillerBytesSent() const { return fillerBytesSent_.load(); }

private:
    void serve(QSslSocket& socket);
    void respond(QSslSocket& socket, const QString& path);
    void sendFiller(QSslSocket& socket, qint64 bytes);

    QSslServer server_;
    QHash<QString, Answer> answers_;
    QHash<QString, int> requests_;
    std::atomic<qint64> fillerBytesSent_ = 0;
};
