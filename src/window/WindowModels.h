#pragma once

#include "window/KeyboardGridModel.h"
#include "window/QuickTour.h"
#include "window/WindowRequests.h"

#include <QVariantMap>

class PerformanceController;
class PreferenceStore;

// What the window shows beside the controller: the on-screen keyboard's
// rows, kept in step with the settings, the quick tour, and the requests of
// its menus.
class WindowModels {
public:
    // Both must outlive the models.
    WindowModels(PerformanceController& controller, PreferenceStore& preferences);
    WindowModels(const WindowModels&) = delete;
    WindowModels& operator=(const WindowModels&) = delete;

    KeyboardGridModel& keyboard() { return keyboard_; }
    QuickTour& tour() { return tour_; }
    WindowRequests& requests() { return requests_; }
    // The required properties of Main.qml.
    QVariantMap windowProperties();

private:
    PerformanceController& controller_;
    KeyboardGridModel keyboard_;
    QuickTour tour_;
    WindowRequests requests_;
};
