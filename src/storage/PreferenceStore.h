#pragma once

#include <QAnyStringView>
#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <vector>
#include <optional>

// A persistent per-user map of typed values, in QSettings' native format (an
// INI file under the XDG config folder on Linux). The file is read once when
// the store opens; reads never fail, and a value of another kind reads as
// absent. Every write replaces the file with a complete, checked copy, or
// leaves it as it was and reports the failure.
class PreferenceStore {
public:
    using ProblemHandler = std::function<void(const QString& message)>;

    // The application's own store, named PreferenceKeys::standardStoreName.
    PreferenceStore();
    // Another store, read only; nothing when its file cannot be read. A store
    // without a file opens empty.
    static std::optional<const PreferenceStore> openNamed(QLatin1StringView name);

    // Only a stored byte array.
    std::optional<QByteArray> data(QAnyStringView key) const;
    // A stored text, or a stored number or Boolean as its text: the file keeps
    // every value as text, so a value reads the same before and after a restart.
    std::optional<QString> string(QAnyStringView key) const;
    bool contains(QAnyStringView key) const;
    // A stored Boolean, or a text that spells one ("true", "false", "1", "0");
    // anything else reads as absent, so that callers fall back to their default.
    std::optional<bool> boolean(QAnyStringView key) const;
    // Nothing stored at all: no value, and no file that could not be read.
    bool isEmpty() const;
    // The value's text exactly as the file held it when the store opened, for
    // keeping a copy of a value that cannot be decoded.
    std::optional<QByteArray> storedText(QAnyStringView key) const;

    // Each write replaces any earlier value of any kind and reaches the file
    // at once. A value that could not be written still reads back until the
    // store closes, and goes to the file with the next write that succeeds.
    void setData(QAnyStringView key, const QByteArray& value);
    void setString(QAnyStringView key, const QString& value);
    void setBool(QAnyStringView key, bool value);
    // The key reads as absent from then on, in the file too.
    void remove(QAnyStringView key);

    // Receives, once for each run of failed writes and once for a file whose
    // copy had to be kept, a text for the user; problems met before a handler
    // is set are handed to it when it is.
    void setProblemHandler(ProblemHandler handler);

    // The file the store lives in.
    QString fileName() const;

    // Where the store of that name keeps its file.
    static QString filePath(QLatin1StringView name);

private:
    explicit PreferenceStore(const QString& filePath);

    void setValue(QAnyStringView key, const QVariant& value);
    // Saves the values and tells the user of a failure.
    void write();
    // Writes the file; a text for the user when it could not be.
    std::optional<QString> save();
    std::optional<QString> keepCopyOfUnfaithfulFile();
    void reportProblem(const QString& message);

    QString filePath_;
    QVariantMap values_;
    // The file as it was when the store opened, and what was read from it;
    // nothing when there was none.
    std::optional<QByteArray> openedContents_;
    QVariantMap openedValues_;
    bool isOpenedContentsChecked_ = false;
    bool isFileUnreadable_ = false;
    bool isWriteFailing_ = false;
    ProblemHandler problemHandler_;
    std::vector<QString> pendingProblems_;
};
