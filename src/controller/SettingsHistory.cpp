#include "controller/SettingsHistory.h"

SettingsHistory::SettingsHistory(PresetLibrary& library, QObject* parent)
    : QObject(parent)
    , library_(library)
    , present_(library.snapshot())
{
    connect(&library_, &PresetLibrary::changed, this, &SettingsHistory::libraryChanged);
}

void SettingsHistory::libraryChanged()
{
    if (isRestoring_)
        return;
    PresetLibrary::Snapshot now = library_.snapshot();
    if (now == present_)
        return;
    if (!gestureHasStep_) {
        undoSteps_.push_back(std::move(present_));
        if (undoSteps_.size() > stepLimit)
            undoSteps_.erase(undoSteps_.begin());
        gestureHasStep_ = isGestureOpen_;
    }
    present_ = std::move(now);
    redoSteps_.clear();
    emit stepsChanged();
}

void SettingsHistory::undo()
{
    step(undoSteps_, redoSteps_);
}

void SettingsHistory::redo()
{
    step(redoSteps_, undoSteps_);
}

void SettingsHistory::step(std::vector<PresetLibrary::Snapshot>& from, std::vector<PresetLibrary::Snapshot>& to)
{
    if (from.empty())
        return;
    to.push_back(std::move(present_));
    present_ = std::move(from.back());
    from.pop_back();
    isRestoring_ = true;
    library_.restore(present_);
    isRestoring_ = false;
    // A gesture that goes on after an undo starts a step of its own.
    gestureHasStep_ = false;
    emit stepsChanged();
}

void SettingsHistory::beginGesture()
{
    isGestureOpen_ = true;
    gestureHasStep_ = false;
}

void SettingsHistory::endGesture()
{
    isGestureOpen_ = false;
    gestureHasStep_ = false;
}
