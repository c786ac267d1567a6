#include "SingleInstance.h"

#include "ApplicationId.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QLoggingCategory>

#include <unistd.h>

namespace {

Q_LOGGING_CATEGORY(singleInstanceLog, "tavro.instance")

constexpr int answerTimeoutMilliseconds = 500;
// Far above any real command line; a peer that sends more is not a TAVRO.
constexpr qsizetype maximumMessageBytes = 1 << 20;

// One message per connection: a compact JSON object on one line.
QByteArray handOverMessage(const QStringList& arguments, const QString& startupId)
{
    const QJsonObject message{{QStringLiteral("arguments"), QJsonArray::fromStringList(arguments)},
                              {QStringLiteral("workingDirectory"), QDir::currentPath()},
                              {QStringLiteral("activationToken"), qEnvironmentVariable("XDG_ACTIVATION_TOKEN")},
                              {QStringLiteral("startupId"), startupId}};
    return QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n';
}

// A socket, file or folder left at the path by a crash, a kill or anything
// else. A symbolic link goes itself; what it points to stays.
bool removeWhateverIsAt(const QString& path)
{
    const QFileInfo left(path);
    if (!left.exists() && !left.isSymLink())
        return true;
    if (left.isDir() && !left.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

} // namespace

SingleInstance::SingleInstance(QString socketPath, QObject* parent)
    : QObject(parent)
    , socketPath_(std::move(socketPath))
{
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (auto* socket = server_.nextPendingConnection())
            receiveFrom(socket);
    });
}

void SingleInstance::receiveFrom(QLocalSocket* socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->canReadLine()) {
            if (socket->bytesAvailable() > maximumMessageBytes)
                socket->abort();
            return;
        }
        const QJsonObject message = QJsonDocument::fromJson(socket->readLine(maximumMessageBytes)).object();
        socket->disconnectFromServer();
        const QJsonValue arguments = message.value(QStringLiteral("arguments"));
        if (!arguments.isArray())
            return;
        QStringList list;
        for (const QJsonValue& argument : arguments.toArray())
            list.append(argument.toString());
        emit argumentsReceived(list, message.value(QStringLiteral("workingDirectory")).toString(),
                               message.value(QStringLiteral("activationToken")).toString(),
                               message.value(QStringLiteral("startupId")).toString());
    });
}

QString SingleInstance::socketPathForCurrentUser()
{
    const QString runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtimeFolder.isEmpty() && QFileInfo(runtimeFolder).isDir())
        return runtimeFolder + QLatin1Char('/') + applicationId + QLatin1String(".instance");
    // The temporary folder is shared between users: the user id keeps each
    // user's TAVRO apart.
    return QStringLiteral("%1/%2.instance-%3").arg(QDir::tempPath(), applicationId).arg(getuid());
}

bool SingleInstance::handOverToRunningInstance(const QStringList& arguments, const QString& startupId)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (socket.waitForConnected(answerTimeoutMilliseconds)) {
        socket.write(handOverMessage(arguments, startupId));
        socket.waitForBytesWritten(answerTimeoutMilliseconds);
        socket.disconnectFromServer();
        return true;
    }
    // Nobody answers, so whatever is at the path is no running TAVRO.
    if (!removeWhateverIsAt(socketPath_))
        qCWarning(singleInstanceLog) << "Cannot remove" << socketPath_ << "to listen there";
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(socketPath_))
        qCWarning(singleInstanceLog) << "A later start cannot find this TAVRO:" << server_.errorString();
    return false;
}
