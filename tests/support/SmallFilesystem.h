#pragma once

#include <QString>
#include <QTemporaryDir>

// A tmpfs of a few pages mounted on a temporary folder while the object
// lives, so that writes there meet a real full disk. Mounting needs root;
// isMounted() tells whether it worked.
class SmallFilesystem {
public:
    explicit SmallFilesystem(int kibibytes = 256);
    ~SmallFilesystem();
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;

    bool isMounted() const;
    QString path() const;

    // Takes every free block but `leavingKibibytes` with a file of its own;
    // makeRoom() removes it.
    void fill(int leavingKibibytes = 0);
    void makeRoom();

private:
    QString fillerPath() const;

    QTemporaryDir folder_;
    bool isMounted_ = false;
};

// Lowers the file-size limit of the process while the object lives; a write
// past it fails with EFBIG instead of ending the process with SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long long previous_;
    void (*previousHandler_)(int);
};
