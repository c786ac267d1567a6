#pragma once

#include <QAnyStringView>
#include <QByteArray>
#include <QLatin1StringView>
#include <QString>

#include <memory>
#include <optional>

class QSettings;

// A persistent per-user map of typed values: QSettings in the platform's
// native format (an INI file under the XDG config folder on Linux). Reads never
// fail; a value of another kind reads as absent.
class PreferenceStore {
public:
    // The application's own store, named PreferenceKeys::standardStoreName.
    PreferenceStore();
    // Another store, read only; nothing when its file cannot be read. A store
    // without a file opens empty.
    static std::optional<const PreferenceStore> openNamed(QLatin1StringView name);

    PreferenceStore(PreferenceStore&&) noexcept;
    PreferenceStore& operator=(PreferenceStore&&) noexcept;
    ~PreferenceStore();

    // Only a stored byte array.
    std::optional<QByteArray> data(QAnyStringView key) const;
    // A stored text, or a stored number or Boolean as its text: the file keeps
    // every value as text, so a value reads the same before and after a restart.
    std::optional<QString> string(QAnyStringView key) const;
    bool contains(QAnyStringView key) const;
    // Any stored value read as a Boolean; false when absent.
    bool boolean(QAnyStringView key) const;

    // Each write replaces any earlier value of any kind and reaches the file
    // at once.
    void setData(QAnyStringView key, const QByteArray& value);
    void setString(QAnyStringView key, const QString& value);
    void setBool(QAnyStringView key, bool value);

    // The file the store lives in.
    QString fileName() const;

    // Where the store of that name keeps its file.
    static QString filePath(QLatin1StringView name);

private:
    explicit PreferenceStore(std::unique_ptr<QSettings> settings);

    std::unique_ptr<QSettings> settings_;
};
