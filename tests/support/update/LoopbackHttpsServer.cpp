#include "LoopbackHttpsServer.h"

#include <QSslConfiguration>
#include <QSslSocket>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

} // namespace

LoopbackHttpsServer::LoopbackHttpsServer(const TestCertificateAuthority& authority)
{
    auto tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(authority.serverCertificate());
    tls.setPrivateKey(authority.serverKey());
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    server_.setSslConfiguration(tls);
    connect(&server_, &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (auto* socket = qobject_cast<QSslSocket*>(server_.nextPendingConnection()))
            serve(*socket);
    });
    if (!server_.listen(QHostAddress::LocalHost))
        throw std::runtime_error("cannot listen on 127.0.0.1: " + server_.errorString().toStdString());
}

void LoopbackHttpsServer::answer(const QString& path, Answer answer)
{
    answers_.insert(path, std::move(answer));
}

QString LoopbackHttpsServer::address(const QString& path) const
{
    return QStringLiteral("https://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
}

void LoopbackHttpsServer::serve(QSslSocket& socket)
{
    connect(&socket, &QSslSocket::disconnected, &socket, &QObject::deleteLater);
    connect(&socket, &QSslSocket::readyRead, this, [this, &socket] {
        const QByteArray request = socket.peek(socket.bytesAvailable());
        if (!request.contains("\r\n\r\n"))
            return;
        socket.readAll();
        // "GET /path HTTP/1.1"
        const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
        respond(socket, requestLine.size() == 3 ? QString::fromUtf8(requestLine[1]) : QString());
    });
}

void LoopbackHttpsServer::respond(QSslSocket& socket, const QString& path)
{
    requests_[path] += 1;
    const Answer answer = answers_.value(path, Answer{404, "not here", {}, std::nullopt});
    if (answer.isSilent)
        return;
    QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reason(answer.status) + "\r\n";
    for (const auto& [name, value] : answer.headers)
        response += name + ": " + value + "\r\n";
    if (answer.fillerBytes) {
        socket.write(response + "Connection: close\r\n\r\n");
        sendFiller(socket, *answer.fillerBytes);
        return;
    }
    response += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n";
    response += "\r\n" + answer.body.left(answer.breakAfter.value_or(answer.body.size()));
    socket.write(response);
    if (answer.breakAfter) {
        // Sent, then cut without closing the session properly.
        connect(&socket, &QSslSocket::encryptedBytesWritten, &socket, [&socket] {
            if (socket.encryptedBytesToWrite() == 0 && socket.bytesToWrite() == 0)
                socket.abort();
        });
        return;
    }
    socket.disconnectFromHost();
}

// A chunk whenever the last has gone out, so that the server holds little
// and the pace is the peer's.
void LoopbackHttpsServer::sendFiller(QSslSocket& socket, qint64 bytes)
{
    static const QByteArray chunk(64 * 1024, ' ');
    auto left = std::make_shared<qint64>(bytes);
    const auto more = [this, &socket, left] {
        while (*left > 0 && socket.encryptedBytesToWrite() + socket.bytesToWrite() < 4 * chunk.size()) {
            const qint64 size = std::min<qint64>(*left, chunk.size());
            socket.write(chunk.constData(), size);
            *left -= size;
            fillerBytesSent_ += size;
        }
        if (*left == 0 && socket.bytesToWrite() == 0 && socket.encryptedBytesToWrite() == 0)
            socket.disconnectFromHost();
    };
    connect(&socket, &QSslSocket::encryptedBytesWritten, &socket, more);
    more();
}
