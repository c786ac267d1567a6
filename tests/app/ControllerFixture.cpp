#include "ControllerFixture.h"

void ControllerFixture::startController(std::unique_ptr<MidiBackend> backend)
{
    controller_ = std::make_unique<PerformanceController>(std::move(backend), clock_, *preferences_);
}

void ControllerFixture::TearDown()
{
    controller_.reset();
}
