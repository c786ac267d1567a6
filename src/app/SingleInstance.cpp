#include "app/SingleInstance.h"

#include "app/AppLog.h"
#include "storage/ApplicationId.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

// Why the folder of the socket is not the user's own, or nothing where it
// is. Only its owner may be able to write to it: anyone else could put a
// listener of their own at the socket's path, or replace TAVRO's.
QString whyNotPrivate(const QString& folder)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(folder).constData(), &status) != 0)
        return QStringLiteral("%1 cannot be used: %2").arg(folder, qt_error_string(errno));
    if (!S_ISDIR(status.st_mode))
        return QStringLiteral("%1 is not a folder").arg(folder);
    if (status.st_uid != ::geteuid())
        return QStringLiteral("%1 belongs to user id %2, not to this user").arg(folder).arg(status.st_uid);
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return QStringLiteral("%1 can be written to by other users").arg(folder);
    return {};
}

// Whether the other end of a connected local socket runs as this user.
bool peerIsThisUser(qintptr descriptor)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0
           && credentials.uid == ::geteuid();
}

// Held while a start decides whether to hand over or to listen, so that
// starts at the same moment take turns: the first listens, and the others
// then find it. The file stays and holds nothing.
class TurnLock {
public:
    explicit TurnLock(const QString& path)
        : descriptor_(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600))
    {
        if (descriptor_ < 0)
            return;
        int result = 0;
        do {
            result = ::flock(descriptor_, LOCK_EX);
        } while (result != 0 && errno == EINTR);
        if (result != 0) {
            ::close(descriptor_);
            descriptor_ = -1;
        }
    }
    ~TurnLock()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    TurnLock(const TurnLock&) = delete;
    TurnLock& operator=(const TurnLock&) = delete;

    bool isHeld() const { return descriptor_ >= 0; }

private:
    int descriptor_;
};

void runAlone(const QString& reason)
{
    qCWarning(lcApp).noquote()
        << reason + QStringLiteral("; this TAVRO runs on its own, and later starts do not find it.");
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
    // The socket's mode keeps other users out, but not the superuser, and
    // not anyone who is handed a connection.
    if (!peerIsThisUser(socket->socketDescriptor())) {
        qCWarning(lcApp) << "Refused a hand-over from another user";
        socket->abort();
        socket->deleteLater();
        return;
    }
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
    if (!runtimeFolder.isEmpty() && whyNotPrivate(runtimeFolder).isEmpty())
        return runtimeFolder + QLatin1Char('/') + applicationId + QLatin1String(".instance");
    // The temporary folder is shared between users. A folder that someone
    // else made under this name fails the check at the hand-over.
    const QString folder = QStringLiteral("%1/%2-%3").arg(QDir::tempPath(), applicationId).arg(::geteuid());
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
    return folder + QLatin1String("/instance");
}

bool SingleInstance::handOverToRunningInstance(const QStringList& arguments, const QString& startupId)
{
    if (const QString reason = whyNotPrivate(QFileInfo(socketPath_).absolutePath()); !reason.isEmpty()) {
        runAlone(reason);
        return false;
    }
    const TurnLock turn(socketPath_ + QLatin1String(".lock"));
    if (!turn.isHeld()) {
        runAlone(QStringLiteral("Cannot lock %1.lock: %2").arg(socketPath_, qt_error_string(errno)));
        return false;
    }
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (!socket.waitForConnected(answerTimeoutMilliseconds)) {
        takeOverPath(socket);
        return false;
    }
    if (!peerIsThisUser(socket.socketDescriptor())) {
        runAlone(QStringLiteral("Another user listens at %1; nothing is handed over to it").arg(socketPath_));
        return false;
    }
    socket.write(handOverMessage(arguments, startupId));
    socket.waitForBytesWritten(answerTimeoutMilliseconds);
    socket.disconnectFromServer();
    return true;
}

void SingleInstance::takeOverPath(const QLocalSocket& unanswered)
{
    const QByteArray path = QFile::encodeName(socketPath_);
    struct stat status {};
    if (::lstat(path.constData(), &status) == 0) {
        if (!S_ISSOCK(status.st_mode)) {
            runAlone(QStringLiteral("%1 is not a socket and is left as it is").arg(socketPath_));
            return;
        }
        // A socket that is listened on but does not answer in time belongs
        // to a TAVRO that lives, stopped or too busy to take the call.
        if (unanswered.error() != QLocalSocket::ConnectionRefusedError) {
            runAlone(QStringLiteral("The TAVRO at %1 does not answer (%2); its socket stays")
                         .arg(socketPath_, unanswered.errorString()));
            return;
        }
        // Nobody listens on it: the TAVRO that made it has ended.
        if (::unlink(path.constData()) != 0 && errno != ENOENT) {
            runAlone(QStringLiteral("Cannot remove the old socket %1: %2").arg(socketPath_, qt_error_string(errno)));
            return;
        }
    }
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(socketPath_))
        runAlone(QStringLiteral("Cannot listen at %1: %2").arg(socketPath_, server_.errorString()));
}
