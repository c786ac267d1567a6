#pragma once

#include <QString>

#include <functional>
#include <optional>

// What the open and save panels for preset files show.
struct PresetFilePanel {
    enum class Kind { open, save };

    Kind kind = Kind::open;
    QString title;
    QString prompt;
    QString directory;
    QString nameFilter;
    // The file name offered by the save panel.
    QString suggestedFileName;

    bool operator==(const PresetFilePanel&) const = default;
};

// The window shows the panels modally and returns the chosen path, or
// nothing when the user cancelled; `beep` is the system's alert sound. Either
// may be left empty, which behaves as a cancelled panel and silence.
struct PresetFilePanels {
    std::function<std::optional<QString>(const PresetFilePanel&)> choosePath;
    std::function<void()> beep;
};
