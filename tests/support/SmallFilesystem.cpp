#include "SmallFilesystem.h"

#include <QFile>

#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

SmallFilesystem::SmallFilesystem(int kibibytes)
{
    const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k,mode=0777";
    isMounted_ = ::mount("tmpfs", QFile::encodeName(path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                         options.constData())
        == 0;
}

SmallFilesystem::~SmallFilesystem()
{
    if (isMounted_)
        ::umount2(QFile::encodeName(path()).constData(), MNT_DETACH);
}

bool SmallFilesystem::isMounted() const
{
    return isMounted_;
}

QString SmallFilesystem::path() const
{
    return folder_.path();
}

QString SmallFilesystem::fillerPath() const
{
    return path() + QStringLiteral("/filler");
}

void SmallFilesystem::fill(int leavingKibibytes)
{
    const int fd = ::open(QFile::encodeName(fillerPath()).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    // Down to single bytes, so not even a small file fits afterwards.
    static const char block[4096] = {};
    for (size_t size = sizeof block; size > 0; size /= 2) {
        while (::write(fd, block, size) == static_cast<ssize_t>(size)) {
        }
    }
    // Giving the filler's last pages back frees exactly that much.
    const off_t filled = ::lseek(fd, 0, SEEK_END);
    const off_t left = static_cast<off_t>(leavingKibibytes) * 1024;
    if (left > 0 && filled >= left) {
        [[maybe_unused]] const int truncated = ::ftruncate(fd, filled - left);
    }
    ::close(fd);
}

void SmallFilesystem::makeRoom()
{
    QFile::remove(fillerPath());
}

FileSizeLimit::FileSizeLimit(long long bytes)
    : previousHandler_(std::signal(SIGXFSZ, SIG_IGN))
{
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    previous_ = limit.rlim_cur;
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = previous_;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousHandler_);
}
