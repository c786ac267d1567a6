#pragma once

#include <QString>

// Why a preset file could not be written or read.
struct PresetFileError {
    enum class Code {
        // The preset holds text that is not valid UTF-8.
        cannotEncode,
        cannotWrite,
        cannotRead,
        // Such as a folder, a device or a pipe.
        notAFile,
        // Larger than any preset could be.
        tooLarge,
        // The file is not JSON, or not one complete preset.
        notAPreset,
    };

    Code code;
    QString message;

    bool operator==(const PresetFileError&) const = default;
};
