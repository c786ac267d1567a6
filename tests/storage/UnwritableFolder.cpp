#include "UnwritableFolder.h"

#include <QFile>

#include <unistd.h>

namespace {

constexpr uid_t nobody = 65534;

const QFile::Permissions readOnly
    = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

} // namespace

UnwritableFolder::UnwritableFolder(const QString& path)
    : path_(path)
{
    QFile::setPermissions(path_, readOnly);
    if (geteuid() != 0) {
        isUnwritable_ = true;
        return;
    }
    droppedRoot_ = setegid(nobody) == 0 && seteuid(nobody) == 0;
    isUnwritable_ = droppedRoot_;
}

UnwritableFolder::~UnwritableFolder()
{
    if (droppedRoot_) {
        [[maybe_unused]] const int user = seteuid(0);
        [[maybe_unused]] const int group = setegid(0);
    }
    QFile::setPermissions(path_, readOnly | QFile::WriteOwner);
}

bool UnwritableFolder::isUnwritable() const
{
    return isUnwritable_;
}
