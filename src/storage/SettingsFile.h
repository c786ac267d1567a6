#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <optional>

// The preference file in QSettings' native format, read and written around
// QSettings' own file handling: QSettings keeps files it has opened in a
// process-wide cache, and a write it reports as done can have been cut short
// by a full disk. Here every write goes to a file of its own beside the real
// one, is read back under a name QSettings has never seen, and only then
// replaces the real file.
namespace SettingsFile {

struct Contents {
    QVariantMap values;
    // The file's bytes; nothing when there is no file.
    std::optional<QByteArray> bytes;
};

// Nothing when a file is there but cannot be read.
std::optional<Contents> read(const QString& filePath);

// Replaces the file (the one a link at filePath leads to) with one holding
// these values, once it has been read back whole; on failure the file is
// left as it was and the reason is returned.
std::optional<QString> write(const QString& filePath, const QVariantMap& values);

// The bytes a write of these values would give, or nothing when they cannot
// be written whole beside filePath.
std::optional<QByteArray> rendered(const QString& filePath, const QVariantMap& values);

} // namespace SettingsFile
