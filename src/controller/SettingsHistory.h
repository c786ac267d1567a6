#pragma once

#include "controller/PresetLibrary.h"

#include <QObject>

#include <vector>

// The steps Edit > Undo and Redo go through: each is what the presets, the
// chosen preset and the settings were before a change the player made (a
// setting, a preset chosen, saved, updated, renamed or deleted). The
// changes made while a gesture lasts, such as a slider's drag, are one
// step. What the keys play is no part of it. Lives on the main thread.
class SettingsHistory : public QObject {
    Q_OBJECT

    Q_PROPERTY(bool canUndo READ canUndo NOTIFY stepsChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY stepsChanged)

public:
    // Follows `library`, which must outlive the history, from what it holds now.
    explicit SettingsHistory(PresetLibrary& library, QObject* parent = nullptr);

    bool canUndo() const { return !undoSteps_.empty(); }
    bool canRedo() const { return !redoSteps_.empty(); }
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();

    // The changes until the gesture ends are one step.
    void beginGesture();
    void endGesture();

    // The oldest steps go first beyond this many.
    static constexpr std::size_t stepLimit = 200;

signals:
    void stepsChanged();

private:
    void libraryChanged();
    // Goes back to the last step of `from`, which `to` can go forward from.
    void step(std::vector<PresetLibrary::Snapshot>& from, std::vector<PresetLibrary::Snapshot>& to);

    PresetLibrary& library_;
    PresetLibrary::Snapshot present_;
    std::vector<PresetLibrary::Snapshot> undoSteps_;
    std::vector<PresetLibrary::Snapshot> redoSteps_;
    bool isGestureOpen_ = false;
    bool gestureHasStep_ = false;
    bool isRestoring_ = false;
};
