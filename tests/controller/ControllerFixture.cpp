#include "ControllerFixture.h"

#include "input/PlatformKeyboardReaders.h"

void ControllerFixture::startController(std::unique_ptr<MidiBackend> backend)
{
    controller_ = makeController(std::move(backend), clock_, *preferences_);
}

void ControllerFixture::killController()
{
    controller_.reset();
}

std::unique_ptr<PerformanceController> ControllerFixture::makeController(std::unique_ptr<MidiBackend> backend,
                                                                         Scheduler& scheduler,
                                                                         PreferenceStore& preferences)
{
    return std::make_unique<PerformanceController>(std::move(backend), scheduler, preferences,
                                                   createSystemKeyboardMap(), createSystemKeyboardHook());
}

ClavioState ControllerFixture::majorTriads()
{
    ClavioState state;
    state.scaleName = "Major";
    state.keyboardLayout = KeyboardLayoutKind::qwerty;
    state.chordMode = ChordMode::triad;
    state.humanizeVelocity = 0;
    return state;
}

void ControllerFixture::TearDown()
{
    controller_.reset();
}
