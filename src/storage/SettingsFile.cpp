#include "storage/SettingsFile.h"

#include "storage/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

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
    for (const QString& key : settings.allKeys()) {
        // A line without a name reads as the empty key, which QSettings
        // cannot write back; the copy kept of such a file holds it.
        if (!key.isEmpty())
            values.insert(key, settings.value(key));
    }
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

// The kinds the store reads and writes, which QSettings gives back exactly.
// Values of other kinds, found in a file written by hand, can come back
// changed (a list whose item starts with "@" returns as another kind of
// list); a kept copy of the file holds them as they were.
bool isGivenBackExactly(const QVariant& value)
{
    return value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray;
}

// QSettings ends every line it writes and writes one line for each value, so
// a draft cut short by a full disk or a size limit lacks its last line end
// or whole values.
bool isWhole(const QByteArray& bytes, const QVariantMap& parsed, const QVariantMap& values)
{
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        return false;
    if (parsed.keys() != values.keys())
        return false;
    return std::ranges::all_of(values.keys(), [&](const QString& key) {
        const QVariant& value = values[key];
        return !isGivenBackExactly(value) || parsed[key] == value;
    });
}

// Writes the values through QSettings into a new file beside filePath, under
// a name it is then moved from, so the returned file is one QSettings has not
// cached, and returns it once it is read back whole.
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
    // QSettings makes no file for no values: the store's last key removed
    // leaves an empty one.
    if (values.isEmpty() && !QFile(draft).open(QIODevice::WriteOnly))
        return std::nullopt;
    const QString moved = AtomicFile::temporaryPathBeside(filePath);
    if (!QFile::rename(draft, moved)) {
        QFile::remove(draft);
        return std::nullopt;
    }
    // A write cut short can still be reported as done; reading the file back
    // is what shows it is whole.
    const auto bytes = bytesOf(moved);
    const auto parsed = parsedUncached(moved);
    if (!bytes || !parsed || !isWhole(*bytes, *parsed, values)) {
        QFile::remove(moved);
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
    const auto draft = writeDraft(AtomicFile::writtenPath(filePath), values);
    if (!draft)
        return u"The file could not be written whole; the disk may be full."_s;
    return AtomicFile::replace(*draft, filePath);
}

std::optional<QByteArray> rendered(const QString& filePath, const QVariantMap& values)
{
    const auto draft = writeDraft(AtomicFile::writtenPath(filePath), values);
    if (!draft)
        return std::nullopt;
    auto bytes = bytesOf(*draft);
    QFile::remove(*draft);
    return bytes;
}

} // namespace SettingsFile
