#include "TemporaryUserFolders.h"

#include "storage/PreferenceStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <stdexcept>

namespace {

std::optional<QByteArray> environment(const char* name)
{
    return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
}

void restore(const char* name, const std::optional<QByteArray>& value)
{
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

} // namespace

TemporaryUserFolders::TemporaryUserFolders()
    : previousHome_(environment("HOME"))
    , previousConfig_(environment("XDG_CONFIG_HOME"))
    , previousData_(environment("XDG_DATA_HOME"))
{
    // Readable by others, so a test that gives up root rights still reaches
    // the folders inside.
    QFile::setPermissions(root(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther
                              | QFile::ReadGroup | QFile::ExeGroup);
    QDir().mkpath(home());
    QDir().mkpath(config());
    QDir().mkpath(data());
    qputenv("HOME", QFile::encodeName(home()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data()));
}

TemporaryUserFolders::~TemporaryUserFolders()
{
    restore("HOME", previousHome_);
    restore("XDG_CONFIG_HOME", previousConfig_);
    restore("XDG_DATA_HOME", previousData_);
}

QString TemporaryUserFolders::root() const
{
    return folder_.path();
}

QString TemporaryUserFolders::home() const
{
    return root() + QStringLiteral("/home");
}

QString TemporaryUserFolders::config() const
{
    return root() + QStringLiteral("/config");
}

QString TemporaryUserFolders::data() const
{
    return root() + QStringLiteral("/data");
}

void TemporaryUserFolders::storeValue(QLatin1StringView storeName, const QString& key, const QVariant& value)
{
    QSettings settings(PreferenceStore::filePath(storeName), QSettings::NativeFormat);
    settings.setValue(key, value);
    settings.sync();
}

void TemporaryUserFolders::writeFile(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QByteArray TemporaryUserFolders::readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}
