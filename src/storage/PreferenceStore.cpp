#include "PreferenceStore.h"

#include "PreferenceKeys.h"

#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

using namespace Qt::Literals::StringLiterals;

namespace {

std::unique_ptr<QSettings> openSettings(QLatin1StringView name)
{
    // Opened by file rather than by organisation and application, so the
    // folder follows XDG_CONFIG_HOME at every opening and no system-wide
    // fall-back file mixes into the user's values.
    return std::make_unique<QSettings>(PreferenceStore::filePath(name), QSettings::NativeFormat);
}

bool isTextLike(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

} // namespace

PreferenceStore::PreferenceStore()
    : settings_(openSettings(PreferenceKeys::standardStoreName))
{
}

PreferenceStore::PreferenceStore(std::unique_ptr<QSettings> settings)
    : settings_(std::move(settings))
{
}

PreferenceStore::PreferenceStore(PreferenceStore&&) noexcept = default;
PreferenceStore& PreferenceStore::operator=(PreferenceStore&&) noexcept = default;
PreferenceStore::~PreferenceStore() = default;

std::optional<const PreferenceStore> PreferenceStore::openNamed(QLatin1StringView name)
{
    auto settings = openSettings(name);
    if (settings->status() != QSettings::NoError)
        return std::nullopt;
    return PreferenceStore(std::move(settings));
}

QString PreferenceStore::filePath(QLatin1StringView name)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + name + u".conf"_s;
}

std::optional<QByteArray> PreferenceStore::data(QAnyStringView key) const
{
    const QVariant value = settings_->value(key);
    if (value.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    return value.toByteArray();
}

std::optional<QString> PreferenceStore::string(QAnyStringView key) const
{
    const QVariant value = settings_->value(key);
    if (!isTextLike(value))
        return std::nullopt;
    return value.toString();
}

bool PreferenceStore::contains(QAnyStringView key) const
{
    return settings_->contains(key);
}

bool PreferenceStore::boolean(QAnyStringView key) const
{
    return settings_->value(key).toBool();
}

void PreferenceStore::setData(QAnyStringView key, const QByteArray& value)
{
    settings_->setValue(key, value);
    settings_->sync();
}

void PreferenceStore::setString(QAnyStringView key, const QString& value)
{
    settings_->setValue(key, value);
    settings_->sync();
}

void PreferenceStore::setBool(QAnyStringView key, bool value)
{
    settings_->setValue(key, value);
    settings_->sync();
}

QString PreferenceStore::fileName() const
{
    return settings_->fileName();
}
