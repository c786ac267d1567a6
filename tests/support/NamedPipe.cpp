#include "NamedPipe.h"

#include <QFile>

#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

NamedPipe::NamedPipe(const QString& path, std::chrono::seconds patience)
    : path_(path)
    , patience_(patience)
{
    if (::mkfifo(QFile::encodeName(path_).constData(), 0600) != 0)
        throw std::runtime_error("cannot make the pipe " + path_.toStdString());
    watchdog_ = std::thread([this] { watch(); });
}

NamedPipe::~NamedPipe()
{
    {
        const std::lock_guard lock(mutex_);
        isEnding_ = true;
    }
    ending_.notify_one();
    watchdog_.join();
    QFile::remove(path_);
}

bool NamedPipe::readerWaited() const
{
    const std::lock_guard lock(mutex_);
    return readerWaited_;
}

void NamedPipe::watch()
{
    std::unique_lock lock(mutex_);
    while (!ending_.wait_for(lock, patience_, [this] { return isEnding_; })) {
        // Without a reader waiting, opening without waiting fails, and
        // nothing happened.
        if (releaseReaders())
            readerWaited_ = true;
    }
}

bool NamedPipe::releaseReaders() const
{
    const int writer = ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer == -1)
        return false;
    ::close(writer);
    return true;
}
