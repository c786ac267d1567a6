#include "SingleInstance.h"

#include "ApplicationId.h"

#include <QLocalSocket>

#include <unistd.h>

namespace {

constexpr int answerTimeoutMilliseconds = 500;
const QByteArray activateMessage = QByteArrayLiteral("activate\n");

} // namespace

SingleInstance::SingleInstance(QString name, QObject* parent)
    : QObject(parent)
    , name_(std::move(name))
{
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (auto* socket = server_.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().contains(activateMessage))
                    emit activationRequested();
            });
        }
    });
}

QString SingleInstance::nameForCurrentUser()
{
    return QStringLiteral("%1-%2").arg(applicationId).arg(getuid());
}

bool SingleInstance::handOverToRunningInstance()
{
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (socket.waitForConnected(answerTimeoutMilliseconds)) {
        socket.write(activateMessage);
        socket.waitForBytesWritten(answerTimeoutMilliseconds);
        socket.disconnectFromServer();
        return true;
    }
    // Nobody answers: a socket left behind by a crashed instance goes.
    QLocalServer::removeServer(name_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(name_);
    return false;
}
