#pragma once

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <optional>

// A fresh home, configuration and data folder: HOME, XDG_CONFIG_HOME and
// XDG_DATA_HOME point into a temporary folder while the object lives, so
// every store, preset folder, autostart entry and download of a test is a
// real file there.
class TemporaryUserFolders {
public:
    TemporaryUserFolders();
    ~TemporaryUserFolders();
    TemporaryUserFolders(const TemporaryUserFolders&) = delete;
    TemporaryUserFolders& operator=(const TemporaryUserFolders&) = delete;

    QString root() const;
    QString home() const;
    QString config() const;
    QString data() const;

    // Writes a value of any kind into the named store, as an earlier release
    // or a person editing the file would have.
    static void storeValue(QLatin1StringView storeName, const QString& key, const QVariant& value);

    static void writeFile(const QString& path, const QByteArray& contents);
    static QByteArray readFile(const QString& path);

private:
    QTemporaryDir folder_;
    std::optional<QByteArray> previousHome_;
    std::optional<QByteArray> previousConfig_;
    std::optional<QByteArray> previousData_;
};
