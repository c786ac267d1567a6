#pragma once

#include "controller/PerformanceController.h"
#include "ManualScheduler.h"
#include "storage/PreferenceStore.h"
#include "TemporaryUserFolders.h"

#include <gtest/gtest.h>

#include <memory>

// A controller over real preference files in a temporary home, with a manual
// clock for strums and key lights, the system's keyboard readers, as the
// application has them, and the backend a test chooses.
class ControllerFixture : public testing::Test {
protected:
    void startController(std::unique_ptr<MidiBackend> backend);
    // Ends the controller without its shutdown panic, as a run that is
    // killed ends: what sounds stays sounding.
    void killController();
    // A further controller over other preferences, with the system's
    // keyboard readers as well.
    static std::unique_ptr<PerformanceController> makeController(std::unique_ptr<MidiBackend> backend,
                                                                 Scheduler& scheduler, PreferenceStore& preferences);

    // Major triads on a QWERTY keyboard, without humanising: "a" plays C E G.
    static ClavioState majorTriads();

    PerformanceController& controller() { return *controller_; }
    PerformanceSettings& settings() { return *controller_->settings(); }
    KeyInputs& keyInputs() { return *controller_->keyInputs(); }
    ManualScheduler& clock() { return clock_; }
    PreferenceStore& preferences() { return *preferences_; }
    const TemporaryUserFolders& folders() const { return folders_; }

    void TearDown() override;

private:
    TemporaryUserFolders folders_;
    std::unique_ptr<PreferenceStore> preferences_ = std::make_unique<PreferenceStore>();
    ManualScheduler clock_;
    std::unique_ptr<PerformanceController> controller_;
};
