#include "storage/PresetStore.h"

#include "storage/AtomicFile.h"
#include "storage/JsonText.h"
#include "storage/KeptCopy.h"
#include "storage/LegacyPreferenceLookup.h"
#include "storage/PreferenceKeys.h"
#include "storage/StorageLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using nlohmann::json;

json parsed(const QByteArray& text)
{
    return json::parse(text.begin(), text.end(), nullptr, false);
}

// Named after the content, so the same unreadable list is kept and reported
// once however often it is loaded.
std::optional<QString> keepUnreadableCopy(const PreferenceStore& store, const QByteArray& data)
{
    const auto kept
        = KeptCopy::keep(QFileInfo(store.fileName()).absolutePath(), u"unreadable-presets"_s, u"json"_s, data);
    // Without a copy there is nothing to point the user to.
    if (!kept.copy) {
        qCWarning(lcStorage).noquote() << "Could not keep a copy of the unreadable presets:" << kept.failure;
        return std::nullopt;
    }
    if (!kept.copy->isNew)
        return std::nullopt;
    return u"Some saved presets could not be read. A copy was kept in "_s + QDir::toNativeSeparators(kept.copy->path)
        + u'.';
}

// The value as the file holds it, so the copy is byte for byte what the user
// had; a value written in this run has no line yet and is kept as its text.
QByteArray storedValueText(const PreferenceStore& store, QLatin1StringView key)
{
    if (auto text = store.storedText(key))
        return *text;
    return store.string(key).value_or(QString()).toUtf8();
}

struct FileContents {
    QByteArray bytes;
    std::optional<PresetFileError> error;
};

FileContents refused(PresetFileError::Code code, const QString& message)
{
    return {{}, PresetFileError{code, message}};
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The whole of a regular file of at most the size a preset can have. The
// file is opened without waiting, so that a pipe with no writer cannot hold
// the window up, and checked once open, so that what is read is the file that
// was checked, not what its name points to a moment later.
FileContents readPresetFileContents(const QString& filePath)
{
    using Code = PresetFileError::Code;
    const int descriptor
        = ::open(QFile::encodeName(filePath).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor == -1)
        return refused(Code::cannotRead, systemError());
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return refused(Code::cannotRead, file.errorString());
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return refused(Code::cannotRead, systemError());
    if (!S_ISREG(status.st_mode))
        return refused(Code::notAFile, u"The preset is not a regular file."_s);
    const QString tooLarge = u"The file is larger than any preset."_s;
    if (status.st_size > PresetStore::maximumFileSize)
        return refused(Code::tooLarge, tooLarge);
    // One byte more than allowed tells a file that has grown since.
    QByteArray bytes = file.read(PresetStore::maximumFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return refused(Code::cannotRead, file.errorString());
    if (bytes.size() > PresetStore::maximumFileSize)
        return refused(Code::tooLarge, tooLarge);
    return {std::move(bytes), std::nullopt};
}

} // namespace

PresetLoadResult PresetStore::load(PreferenceStore& store)
{
    // Loaded once at start, before anything is saved: what a killed earlier
    // run left in the preset folder goes first.
    AtomicFile::removeLeftovers(presetDirectoryPath());
    PresetLoadResult result{{TAVROPreset::defaultPreset()}, std::nullopt};
    const auto data = LegacyPreferenceLookup::storedData(store, PreferenceKeys::customPresets);
    if (!data) {
        // Present but of another kind (text, a number, a cut or broken value):
        // as unreadable as bad JSON, and as much the user's.
        if (store.contains(PreferenceKeys::customPresets.name))
            result.problem = keepUnreadableCopy(store, storedValueText(store, PreferenceKeys::customPresets.name));
        return result;
    }
    const auto decoded = TAVROPresetCoding::decodeList(parsed(*data));
    if (!decoded) {
        result.problem = keepUnreadableCopy(store, *data);
        return result;
    }
    std::ranges::copy_if(*decoded, std::back_inserter(result.presets),
                         [](const TAVROPreset& preset) { return !preset.isBuiltIn; });
    return result;
}

void PresetStore::save(PreferenceStore& store, const std::vector<TAVROPreset>& presets)
{
    std::vector<TAVROPreset> custom;
    std::ranges::copy_if(presets, std::back_inserter(custom),
                         [](const TAVROPreset& preset) { return !preset.isBuiltIn; });
    if (const auto text = JsonText::compact(TAVROPresetCoding::encodeList(custom)))
        store.setData(PreferenceKeys::customPresets.name, QByteArray::fromStdString(*text));
}

std::optional<PresetFileError> PresetStore::write(const TAVROPreset& preset, const QString& filePath)
{
    const auto text = JsonText::pretty(TAVROPresetCoding::encode(preset));
    if (!text)
        return PresetFileError{PresetFileError::Code::cannotEncode,
                               u"The preset holds text that is not valid UTF-8."_s};
    if (const auto message = AtomicFile::write(filePath, QByteArray::fromStdString(*text)))
        return PresetFileError{PresetFileError::Code::cannotWrite, *message};
    return std::nullopt;
}

PresetFileReadResult PresetStore::read(const QString& filePath)
{
    const FileContents file = readPresetFileContents(filePath);
    if (file.error)
        return {std::nullopt, file.error};
    const json contents = parsed(file.bytes);
    if (contents.is_discarded())
        return {std::nullopt, PresetFileError{PresetFileError::Code::notAPreset, u"The file is not JSON."_s}};
    auto decoded = TAVROPresetCoding::decode(contents);
    if (!decoded.preset) {
        return {std::nullopt,
                PresetFileError{PresetFileError::Code::notAPreset, QString::fromStdString(decoded.error)}};
    }
    // Only the application defines built-in presets.
    decoded.preset->isBuiltIn = false;
    return {std::move(decoded.preset), std::nullopt};
}

std::string PresetStore::nextPresetName(const std::vector<TAVROPreset>& presets)
{
    std::set<std::string> names;
    for (const TAVROPreset& preset : presets)
        names.insert(preset.name);
    auto number = std::ranges::count_if(presets, [](const TAVROPreset& preset) { return !preset.isBuiltIn; }) + 1;
    std::string candidate = "Preset " + std::to_string(number);
    while (names.contains(candidate))
        candidate = "Preset " + std::to_string(++number);
    return candidate;
}

QString PresetStore::fileBaseName(const std::string& presetName)
{
    QString name = QString::fromStdString(presetName);
    name.removeIf([](QChar character) { return character.category() == QChar::Other_Control; });
    // "AC/DC" keeps its parts; "." and ".." name no part of a preset. The
    // backslash separates folders on other systems.
    QStringList parts = name.replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
    parts.removeIf([](const QString& part) { return part.count(u'.') == part.size(); });
    name = parts.join(u'-');
    // Removed together, so that a dot behind a space cannot come first again.
    const auto visible = std::ranges::find_if_not(
        name, [](QChar character) { return character == u'.' || character.isSpace(); });
    return name.sliced(visible - name.begin());
}

QString PresetStore::presetDirectoryPath()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    return documents + u"/TAVRO Presets"_s;
}

QString PresetStore::defaultPresetDirectory()
{
    const QString folder = presetDirectoryPath();
    // A folder that cannot be made is still offered; the dialog then shows
    // the reason when it is used.
    QDir().mkpath(folder);
    return folder;
}

const PresetFileType& PresetStore::fileType()
{
    static const PresetFileType type{u"application/x-tavro-preset"_s, u"tvp"_s, u"TAVRO Preset (*.tvp)"_s};
    return type;
}
