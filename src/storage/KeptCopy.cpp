#include "storage/KeptCopy.h"

#include "storage/AtomicFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Far more than a person would put in the way.
constexpr int mostNames = 100;

QString candidateName(const QString& stem, const QByteArray& digest, int number, const QString& suffix)
{
    const QString numbered = number == 1 ? QString() : u'-' + QString::number(number);
    return stem + u'-' + QString::fromLatin1(digest) + numbered + u'.' + suffix;
}

// Only a regular file is read: a pipe at the name could hold the start up.
bool holdsExactly(const QString& path, const QByteArray& contents)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode)
        || info.st_size != contents.size())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(contents.size() + 1) == contents;
}

} // namespace

namespace KeptCopy {

Result keep(const QString& folder, const QString& stem, const QString& suffix, const QByteArray& contents)
{
    const QByteArray digest = QCryptographicHash::hash(contents, QCryptographicHash::Sha256).toHex().left(16);
    QDir().mkpath(folder);
    for (int number = 1; number <= mostNames; ++number) {
        const QString path = QDir(folder).filePath(candidateName(stem, digest, number, suffix));
        if (holdsExactly(path, contents))
            return {Kept{path, false}, {}};
        const AtomicFile::CreateResult created = AtomicFile::create(path, contents);
        if (created.outcome == AtomicFile::Creation::created)
            return {Kept{path, true}, {}};
        if (created.outcome == AtomicFile::Creation::failed)
            return {std::nullopt, created.message};
    }
    return {std::nullopt, u"Every name for the copy is taken."_s};
}

} // namespace KeptCopy
