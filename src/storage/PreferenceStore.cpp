#include "storage/PreferenceStore.h"

#include "storage/AtomicFile.h"
#include "storage/KeptCopy.h"
#include "storage/PreferenceKeys.h"
#include "storage/SettingsFile.h"
#include "storage/StorageLog.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QVariant>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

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

// The key as QSettings writes it: top-level keys live in the "General"
// section or before any section.
std::optional<QByteArray> valueTextInFile(const QByteArray& file, const QByteArray& key)
{
    bool inGeneralSection = true;
    for (QByteArray line : file.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('[')) {
            inGeneralSection = trimmed == "[General]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (inGeneralSection && equals > 0 && line.first(equals).trimmed() == key)
            return line.sliced(equals + 1);
    }
    return std::nullopt;
}

} // namespace

PreferenceStore::PreferenceStore()
    : PreferenceStore(filePath(PreferenceKeys::standardStoreName))
{
    // The folder is TAVRO's own; what a killed earlier run left there goes
    // before this run writes anything.
    AtomicFile::removeLeftovers(QFileInfo(filePath_).absolutePath());
}

PreferenceStore::PreferenceStore(const QString& filePath)
    : filePath_(filePath)
{
    if (auto contents = SettingsFile::read(filePath_)) {
        values_ = std::move(contents->values);
        openedValues_ = values_;
        openedContents_ = std::move(contents->bytes);
    } else {
        isFileUnreadable_ = true;
    }
}

std::optional<const PreferenceStore> PreferenceStore::openNamed(QLatin1StringView name)
{
    PreferenceStore store(filePath(name));
    if (store.isFileUnreadable_)
        return std::nullopt;
    return store;
}

QString PreferenceStore::filePath(QLatin1StringView name)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + name + u".conf"_s;
}

std::optional<QByteArray> PreferenceStore::data(QAnyStringView key) const
{
    const QVariant value = values_.value(key.toString());
    if (value.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    return value.toByteArray();
}

std::optional<QString> PreferenceStore::string(QAnyStringView key) const
{
    const QVariant value = values_.value(key.toString());
    if (!isTextLike(value))
        return std::nullopt;
    return value.toString();
}

bool PreferenceStore::contains(QAnyStringView key) const
{
    return values_.contains(key.toString());
}

bool PreferenceStore::isEmpty() const
{
    return values_.isEmpty() && !isFileUnreadable_;
}

std::optional<bool> PreferenceStore::boolean(QAnyStringView key) const
{
    const QVariant value = values_.value(key.toString());
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const auto text = string(key);
    if (!text)
        return std::nullopt;
    if (text->compare(u"true"_s, Qt::CaseInsensitive) == 0 || *text == u"1"_s)
        return true;
    if (text->compare(u"false"_s, Qt::CaseInsensitive) == 0 || *text == u"0"_s)
        return false;
    return std::nullopt;
}

std::optional<QByteArray> PreferenceStore::storedText(QAnyStringView key) const
{
    if (!openedContents_)
        return std::nullopt;
    return valueTextInFile(*openedContents_, key.toString().toUtf8());
}

void PreferenceStore::setData(QAnyStringView key, const QByteArray& value)
{
    setValue(key, value);
}

void PreferenceStore::setString(QAnyStringView key, const QString& value)
{
    setValue(key, value);
}

void PreferenceStore::setBool(QAnyStringView key, bool value)
{
    // Kept as the text the file holds, so that the value read back from the
    // file compares equal to the one written.
    setValue(key, value ? u"true"_s : u"false"_s);
}

void PreferenceStore::setValue(QAnyStringView key, const QVariant& value)
{
    values_.insert(key.toString(), value);
    write();
}

void PreferenceStore::remove(QAnyStringView key)
{
    if (values_.remove(key.toString()) > 0)
        write();
}

void PreferenceStore::write()
{
    const auto failure = save();
    // The user hears of the first failure after a success; those that follow
    // it say the same.
    if (failure && !isWriteFailing_)
        reportProblem(*failure);
    isWriteFailing_ = failure.has_value();
}

std::optional<QString> PreferenceStore::save()
{
    if (isFileUnreadable_) {
        return u"TAVRO could not read its settings file "_s + QDir::toNativeSeparators(filePath_)
            + u" and leaves it as it is; changes are kept only while TAVRO runs."_s;
    }
    auto reason = keepCopyOfUnfaithfulFile();
    if (!reason)
        reason = SettingsFile::write(filePath_, values_);
    if (!reason)
        return std::nullopt;
    qCWarning(lcStorage).noquote() << "Could not save the settings in" << filePath_ << ":" << *reason;
    return u"TAVRO could not save its settings in "_s + QDir::toNativeSeparators(filePath_) + u". "_s + *reason
        + u" Changes are kept while TAVRO runs and saved with the next change that can be."_s;
}

// A file that the store's format does not give back byte for byte (text that
// is not UTF-8, comments, lines QSettings does not understand) would lose
// something on the first rewrite, so it is copied aside first. The reason
// when the file must not be replaced yet, because no copy could be kept.
std::optional<QString> PreferenceStore::keepCopyOfUnfaithfulFile()
{
    if (isOpenedContentsChecked_ || !openedContents_)
        return std::nullopt;
    const auto rewritten = SettingsFile::rendered(filePath_, openedValues_);
    if (!rewritten)
        return std::nullopt; // the write itself will fail and say so
    if (*rewritten != *openedContents_) {
        const auto kept = KeptCopy::keep(QFileInfo(filePath_).absolutePath(), u"unreadable-settings"_s, u"conf"_s,
                                         *openedContents_);
        if (!kept.copy)
            return u"A copy of the file as it was could not be kept first: "_s + kept.failure + u'.';
        if (kept.copy->isNew) {
            reportProblem(u"TAVRO's settings file held text it could not read exactly. A copy was kept in "_s
                          + QDir::toNativeSeparators(kept.copy->path) + u'.');
        }
    }
    isOpenedContentsChecked_ = true;
    openedValues_.clear();
    return std::nullopt;
}

void PreferenceStore::setProblemHandler(ProblemHandler handler)
{
    problemHandler_ = std::move(handler);
    if (!problemHandler_)
        return;
    for (const QString& problem : std::exchange(pendingProblems_, {}))
        problemHandler_(problem);
}

void PreferenceStore::reportProblem(const QString& message)
{
    if (problemHandler_)
        problemHandler_(message);
    else
        pendingProblems_.push_back(message);
}

QString PreferenceStore::fileName() const
{
    return filePath_;
}
