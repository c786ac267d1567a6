#pragma once

#include "controller/PresetFilePanels.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

class QQmlEngine;
class QWindow;

// The open and save panels for preset files as Qt Quick file dialogs
// (the desktop's own where it offers one), shown modally over the window,
// and the questions before a save replaces something, as sheets in the
// window.
// The caller goes on from the dialog's answer, so no key or timer meets it
// halfway through opening a preset.
class PresetFileDialogs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The preset file dialogs come from the application.")

public:
    // Both must outlive the panels this hands out.
    PresetFileDialogs(QQmlEngine& engine, QWindow& parent);
    ~PresetFileDialogs() override;

    // The seam of the performance controller.
    PresetFilePanels panels();
    // Shows the dialog and returns; answers once the user closes it, or at
    // once with nothing when it cannot be shown.
    void choosePath(const PresetFilePanel& panel, PresetFilePanels::Answer answer);

    // Shows the question and returns; answers once the user closes it, or at
    // once with nothing when it cannot be shown.
    void ask(const PresetQuestion& question, PresetFilePanels::Choice choice);

    // Called by a dialog shown here when it closes, answered or not.
    Q_INVOKABLE void finish(QObject* dialog);
    // Called by a question shown here when it closes, with the chosen
    // button's index or -1.
    Q_INVOKABLE void answer(QObject* question, int button);

private:
    template <typename Reply>
    struct Shown {
        std::unique_ptr<QObject> dialog;
        Reply reply;
    };

    QQmlEngine& engine_;
    QPointer<QWindow> parent_;
    std::vector<Shown<PresetFilePanels::Answer>> shown_;
    std::vector<Shown<PresetFilePanels::Choice>> asked_;
};
