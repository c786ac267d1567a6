#pragma once

#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// A named pipe that nobody writes to, as a hostile folder may hold: a reader
// that opens it the ordinary way waits for a writer for ever. So that a test
// of such a reader fails instead of hanging, a writer comes by every
// `patience`, which ends the wait of a reader that is stuck there (or holds
// the pipe open that long); `readerWaited()` then tells.
class NamedPipe {
public:
    NamedPipe(const QString& path, std::chrono::seconds patience);
    ~NamedPipe();
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    const QString& path() const { return path_; }
    bool readerWaited() const;

private:
    void watch();
    // Opens and closes the writing end, which ends a reader's wait.
    bool releaseReaders() const;

    QString path_;
    std::chrono::seconds patience_;
    mutable std::mutex mutex_;
    std::condition_variable ending_;
    bool isEnding_ = false;
    bool readerWaited_ = false;
    std::thread watchdog_;
};
