#include "storage/AtomicFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

// QSaveFile is not used: it reports a commit as done when the last buffered
// write failed at close (a full disk), and then renames the cut file over the
// good one. Every step here is checked instead.
namespace {

QString systemMessage(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

class Descriptor {
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    {
    }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }
    // close() reports errors of delayed writes (NFS, quotas), so it is checked.
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, const QByteArray& contents)
{
    const char* next = contents.constData();
    qsizetype left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

// The mode an existing file has, so replacing it keeps who may read it.
std::optional<mode_t> existingMode(const QByteArray& path)
{
    struct stat info {};
    if (::stat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return info.st_mode & 07777;
}

bool syncFolderOf(const QString& filePath)
{
    Descriptor folder(::open(QFile::encodeName(QFileInfo(filePath).absolutePath()).constData(),
                             O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder.isOpen() && ::fsync(folder.get()) == 0;
}

std::optional<QString> writeNew(const QByteArray& path, const QByteArray& contents, std::optional<mode_t> mode)
{
    Descriptor file(::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!file.isOpen())
        return systemMessage(errno);
    if ((mode && ::fchmod(file.get(), *mode) != 0) || !writeAll(file.get(), contents) || ::fsync(file.get()) != 0
        || !file.close())
        return systemMessage(errno);
    return std::nullopt;
}

bool isFree(const QByteArray& path)
{
    struct stat info {};
    return ::lstat(path.constData(), &info) != 0 && errno == ENOENT;
}

// A temporary file's name, and the lock file QSettings keeps beside a file it
// writes.
const QRegularExpression leftoverName(QStringLiteral("^\\..+\\.[0-9a-f]{12}\\.tmp(\\.lock)?$"));

// When this process started, in milliseconds since the epoch: the kernel
// counts it in clock ticks since the boot. The present moment where that is
// not known, which serves as long as leftovers are removed at start.
qint64 processStartMilliseconds()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QFile statistics(QStringLiteral("/proc/self/stat"));
    if (!statistics.open(QIODevice::ReadOnly))
        return now;
    const QByteArray line = statistics.readAll();
    // The command name in parentheses may hold spaces; the start time is the
    // 20th field after it.
    const QList<QByteArray> fields = line.sliced(line.lastIndexOf(')') + 1).simplified().split(' ');
    bool isNumber = false;
    const qint64 startTicks = fields.size() > 19 ? fields[19].toLongLong(&isNumber) : 0;
    timespec sinceBoot{};
    if (!isNumber || ::clock_gettime(CLOCK_BOOTTIME, &sinceBoot) != 0)
        return now;
    const qint64 bootMilliseconds = qint64(sinceBoot.tv_sec) * 1000 + sinceBoot.tv_nsec / 1000000;
    return now - (bootMilliseconds - startTicks * 1000 / ::sysconf(_SC_CLK_TCK));
}

std::optional<QString> moveInto(const QByteArray& temporaryName, const QString& filePath)
{
    if (::rename(temporaryName.constData(), QFile::encodeName(filePath).constData()) != 0) {
        const int error = errno;
        ::unlink(temporaryName.constData());
        return systemMessage(error);
    }
    // The new file is in place; a folder that cannot be synced only risks the
    // rename on a power loss, so it is not reported as a failed write.
    syncFolderOf(filePath);
    return std::nullopt;
}

} // namespace

namespace AtomicFile {

QString temporaryPathBeside(const QString& filePath)
{
    const QFileInfo target(filePath);
    return target.absolutePath() + u"/."_s + target.fileName() + u'.'
        + QUuid::createUuid().toString(QUuid::Id128).left(12) + u".tmp"_s;
}

QString writtenPath(const QString& filePath)
{
    // As many links as the system follows itself before it gives up.
    constexpr int mostLinks = 40;
    QString path = filePath;
    for (int links = 0; links < mostLinks; ++links) {
        const QFileInfo file(path);
        if (!file.isSymLink())
            return path;
        path = file.symLinkTarget();
    }
    return filePath;
}

std::optional<QString> write(const QString& filePath, const QByteArray& contents)
{
    const QString target = writtenPath(filePath);
    const QByteArray temporaryName = QFile::encodeName(temporaryPathBeside(target));
    if (const auto message = writeNew(temporaryName, contents, existingMode(QFile::encodeName(target)))) {
        ::unlink(temporaryName.constData());
        return message;
    }
    return moveInto(temporaryName, target);
}

CreateResult create(const QString& filePath, const QByteArray& contents)
{
    const QByteArray temporaryName = QFile::encodeName(temporaryPathBeside(filePath));
    if (const auto message = writeNew(temporaryName, contents, std::nullopt)) {
        ::unlink(temporaryName.constData());
        return {Creation::failed, *message};
    }
    // Unlike a rename, a link never replaces what is at its name.
    const QByteArray name = QFile::encodeName(filePath);
    const int linked = ::link(temporaryName.constData(), name.constData());
    const int error = errno;
    if (linked != 0 && error != EEXIST && isFree(name)) {
        // A filesystem without hard links (FAT, some network shares): the
        // name was free a moment ago, which is as close as it allows.
        if (const auto message = moveInto(temporaryName, filePath))
            return {Creation::failed, *message};
        return {Creation::created, {}};
    }
    ::unlink(temporaryName.constData());
    if (linked != 0)
        return {error == EEXIST ? Creation::nameTaken : Creation::failed, systemMessage(error)};
    syncFolderOf(filePath);
    return {Creation::created, {}};
}

std::optional<QString> replace(const QString& temporaryPath, const QString& filePath)
{
    const QString target = writtenPath(filePath);
    const QByteArray temporaryName = QFile::encodeName(temporaryPath);
    const auto mode = existingMode(QFile::encodeName(target));
    {
        Descriptor file(::open(temporaryName.constData(), O_RDONLY | O_CLOEXEC));
        if (!file.isOpen() || (mode && ::fchmod(file.get(), *mode) != 0) || ::fsync(file.get()) != 0) {
            const int error = errno;
            ::unlink(temporaryName.constData());
            return systemMessage(error);
        }
    }
    return moveInto(temporaryName, target);
}

void removeLeftovers(const QString& folder)
{
    static const qint64 processStart = processStartMilliseconds();
    const QDir directory(folder);
    for (const QString& name : directory.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!leftoverName.match(name).hasMatch())
            continue;
        const QByteArray path = QFile::encodeName(directory.filePath(name));
        struct stat info {};
        if (::lstat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        const qint64 modified = qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
        if (modified < processStart)
            ::unlink(path.constData());
    }
}

} // namespace AtomicFile
