#pragma once

#include "ManualScheduler.h"
#include "PerformanceController.h"
#include "PreferenceStore.h"
#include "TemporaryUserFolders.h"

#include <gtest/gtest.h>

#include <memory>

// A controller over real preference files in a temporary home, with a manual
// clock for strums and key lights, and the backend a test chooses.
class ControllerFixture : public testing::Test {
protected:
    void startController(std::unique_ptr<MidiBackend> backend);

    PerformanceController& controller() { return *controller_; }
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
