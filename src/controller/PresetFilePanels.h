#pragma once

#include <QString>
#include <QStringList>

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

// A question asked before a preset or a preset file is replaced: its
// buttons, the first the default.
struct PresetQuestion {
    QString text;
    QString informativeText;
    QStringList buttons;

    bool operator==(const PresetQuestion&) const = default;
};

// The window shows a panel or a question modally and returns at once; once
// the user closes it, it answers with the chosen path or the chosen
// button's index, or nothing when the user cancelled. The caller goes on
// from the answer, so no event loop runs inside its call. `beep` is the
// system's alert sound. Each may be left empty, which behaves as a
// cancelled panel or question and silence.
struct PresetFilePanels {
    using Answer = std::function<void(const std::optional<QString>& path)>;
    using Choice = std::function<void(std::optional<int> button)>;

    std::function<void(const PresetFilePanel&, Answer)> choosePath;
    std::function<void()> beep;
    std::function<void(const PresetQuestion&, Choice)> ask;
};
