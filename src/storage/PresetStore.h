#pragma once

#include "storage/PreferenceStore.h"
#include "storage/PresetFileError.h"
#include "storage/TAVROPreset.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

struct PresetLoadResult {
    // The built-in preset followed by the custom presets in their stored order.
    std::vector<TAVROPreset> presets;
    // A text for the window to show once: set when the stored list could not
    // be read and a copy of it has just been kept.
    std::optional<QString> problem;

    bool operator==(const PresetLoadResult&) const = default;
};

struct PresetFileReadResult {
    // Always a custom preset.
    std::optional<TAVROPreset> preset;
    // Set exactly when there is no preset.
    std::optional<PresetFileError> error;

    bool operator==(const PresetFileReadResult&) const = default;
};

// What the open and save dialogs offer. The MIME type is declared to the
// desktop by packaging/org.tavro.TAVRO.xml.
struct PresetFileType {
    QString mimeType;
    QString suffix;
    QString nameFilter;

    bool operator==(const PresetFileType&) const = default;
};

// The custom-preset list in the preferences, and preset files: one preset as
// pretty-printed JSON with the suffix "tvp".
class PresetStore {
public:
    PresetStore() = delete;

    // A stored list that does not decode leaves only the built-in preset; its
    // exact bytes are first copied to a file beside the preferences, once for
    // each distinct content, so a later save cannot lose the user's presets.
    static PresetLoadResult load(PreferenceStore& store);
    // Stores the custom presets of the list, replacing the stored list.
    static void save(PreferenceStore& store, const std::vector<TAVROPreset>& presets);

    // Writes the preset as it is, atomically.
    static std::optional<PresetFileError> write(const TAVROPreset& preset, const QString& filePath);
    // A preset read from a file is always custom, whatever the file says.
    // Only a regular file (or a link to one) of at most `maximumFileSize`
    // bytes is read; a pipe, a device or a folder is refused without waiting.
    static PresetFileReadResult read(const QString& filePath);
    // Far above any real preset, which takes well under a kilobyte.
    static constexpr qint64 maximumFileSize = qint64(1) << 20;

    // The preset's name as one file name inside the folder it is saved in:
    // without folder separators, control characters or a leading dot, which
    // would hide the file or step out of the folder. Empty when nothing of
    // the name is left.
    static QString fileBaseName(const std::string& presetName);

    // "Preset n": n one more than the number of custom presets, raised until
    // no preset of the list has that name.
    static std::string nextPresetName(const std::vector<TAVROPreset>& presets);
    // "TAVRO Presets" in the user's documents folder (the home folder when
    // there is none), created when missing; returned even when it cannot be.
    static QString defaultPresetDirectory();
    static const PresetFileType& fileType();

private:
    // The preset folder, whether it is there or not.
    static QString presetDirectoryPath();
};
