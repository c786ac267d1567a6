#include "AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstring>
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

std::optional<QString> write(const QString& filePath, const QByteArray& contents)
{
    const QString temporary = temporaryPathBeside(filePath);
    const QByteArray temporaryName = QFile::encodeName(temporary);
    if (const auto message = writeNew(temporaryName, contents, existingMode(QFile::encodeName(filePath)))) {
        ::unlink(temporaryName.constData());
        return message;
    }
    return moveInto(temporaryName, filePath);
}

std::optional<QString> replace(const QString& temporaryPath, const QString& filePath)
{
    const QByteArray temporaryName = QFile::encodeName(temporaryPath);
    {
        Descriptor file(::open(temporaryName.constData(), O_RDONLY | O_CLOEXEC));
        if (!file.isOpen() || ::fsync(file.get()) != 0) {
            const int error = errno;
            ::unlink(temporaryName.constData());
            return systemMessage(error);
        }
    }
    return moveInto(temporaryName, filePath);
}

} // namespace AtomicFile
