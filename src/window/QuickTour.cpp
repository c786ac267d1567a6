#include "window/QuickTour.h"

#include "storage/AppPreferences.h"

QuickTour::QuickTour(PreferenceStore& preferences, QObject* parent)
    : QObject(parent)
    , preferences_(preferences)
{
}

void QuickTour::setTutorialVisible(bool visible)
{
    if (visible == isTutorialVisible_)
        return;
    isTutorialVisible_ = visible;
    // However the tour was closed, it counts as seen.
    if (!visible)
        markCompleted();
    emit isTutorialVisibleChanged();
}

bool QuickTour::isCompleted() const
{
    return AppPreferences::isTutorialCompleted(preferences_);
}

void QuickTour::markCompleted()
{
    const bool wasCompleted = isCompleted();
    AppPreferences::markTutorialCompleted(preferences_);
    if (!wasCompleted)
        emit isCompletedChanged();
}
