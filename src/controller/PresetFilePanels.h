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

// The window shows a panel modally and returns at once; once the user closes
// it, it answers with the chosen path, or nothing when the user cancelled.
// The caller goes on from the answer, so no event loop runs inside its call.
// `beep` is the system's alert sound. Either may be left empty, which
// behaves as a cancelled panel and silence.
struct PresetFilePanels {
    using Answer = std::function<void(const std::optional<QString>& path)>;

    std::function<void(const PresetFilePanel&, Answer)> choosePath;
    std::function<void()> beep;
};
