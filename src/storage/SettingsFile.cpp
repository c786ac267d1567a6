#include "SettingsFile.h"

#include "AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The path must be one that no QSettings of this process has opened, or the
// cached copy is returned instead of what the disk holds.
std::optional<QVariantMap> parsedUncached(const QString& path)
{
    const QSettings settings(path, QSettings::NativeFormat);
    if (settings.status() == QSettings::AccessError)
        return std::nullopt;
    QVariantMap values;
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

std::optional<QByteArray> bytesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

// A fresh name for the same file, so that QSettings parses it from the disk.
std::optional<QVariantMap> parsedFromDisk(const QString& path)
{
    const QString alias = AtomicFile::temporaryPathBeside(path);
    if (::link(QFile::encodeName(path).constData(), QFile::encodeName(alias).constData()) != 0)
        return parsedUncached(path);
    auto values = parsedUncached(alias);
    QFile::remove(alias);
    return values;
}

// Writes the values through QSettings into a new file beside filePath, under
// a name it is then moved from, so the returned file is one QSettings has not
// cached.
std::optional<QString> writeDraft(const QString& filePath, const QVariantMap& values)
{
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    const QString draft = AtomicFile::temporaryPathBeside(filePath);
    {
        QSettings settings(draft, QSettings::NativeFormat);
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            settings.setValue(value.key(), value.value());
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            QFile::remove(draft);
            return std::nullopt;
        }
    }
    const QString moved = AtomicFile::temporaryPathBeside(filePath);
    if (!QFile::rename(draft, moved)) {
        QFile::remove(draft);
        return std::nullopt;
    }
    return moved;
}

} // namespace

namespace SettingsFile {

std::optional<Contents> read(const QString& filePath)
{
    if (!QFileInfo::exists(filePath))
        return Contents{};
    auto bytes = bytesOf(filePath);
    if (!bytes)
        return std::nullopt;
    auto values = parsedFromDisk(filePath);
    if (!values)
        return std::nullopt;
    return Contents{std::move(*values), std::move(bytes)};
}

std::optional<QString> write(const QString& filePath, const QVariantMap& values)
{
    const auto draft = writeDraft(filePath, values);
    if (!draft)
        return u"The file could not be written."_s;
    // A write cut short by a full disk or a size limit can still be reported
    // as done; reading the file back is what shows it is whole.
    if (parsedUncached(*draft) != values) {
        QFile::remove(*draft);
        return u"The written file was incomplete; the disk may be full."_s;
    }
    return AtomicFile::replace(*draft, filePath);
}

std::optional<QByteArray> rendered(const QString& filePath, const QVariantMap& values)
{
    const auto draft = writeDraft(filePath, values);
    if (!draft)
        return std::nullopt;
    auto bytes = bytesOf(*draft);
    QFile::remove(*draft);
    return bytes;
}

} // namespace SettingsFile
