#pragma once

#include "PresetFilePanels.h"

#include <QPointer>

#include <optional>

class QQmlEngine;
class QWindow;

// The open and save panels for preset files as Qt Quick file dialogs
// (the desktop's own where it offers one), shown modally over the window.
class PresetFileDialogs {
public:
    // Both must outlive the panels this hands out.
    PresetFileDialogs(QQmlEngine& engine, QWindow& parent);

    // The seam of the performance controller.
    PresetFilePanels panels();
    std::optional<QString> choosePath(const PresetFilePanel& panel);

private:
    QQmlEngine& engine_;
    QPointer<QWindow> parent_;
};
