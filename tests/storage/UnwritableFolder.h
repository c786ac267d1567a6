#pragma once

#include <QString>

// Takes the write permission of a folder away while the object lives. Root
// writes anywhere, so when the tests run as root the effective user becomes
// "nobody" for the same time.
class UnwritableFolder {
public:
    explicit UnwritableFolder(const QString& path);
    ~UnwritableFolder();
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    // False when root rights could not be given up, so the folder is still
    // writable.
    bool isUnwritable() const;

private:
    QString path_;
    bool droppedRoot_ = false;
    bool isUnwritable_ = false;
};
