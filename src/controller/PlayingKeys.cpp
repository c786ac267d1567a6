#include "controller/PlayingKeys.h"

#include "controller/PerformanceSettings.h"
#include "engine/Clamp.h"
#include "engine/PerformanceThresholds.h"
#include "engine/PlayingSteps.h"
#include "midi/MidiBytes.h"
#include "midi/MidiOutputManager.h"

#include <utility>

namespace {

using PlayingSteps::Direction;

std::optional<ControlKey> controlKey(const QString& key)
{
    return ControlKeys::fromIdentifier(key.toStdString());
}

Direction directionOf(ControlKey key)
{
    switch (key) {
    case ControlKey::octaveUp:
    case ControlKey::melodyOctaveUp:
    case ControlKey::velocityUp:
    case ControlKey::programUp:
        return Direction::up;
    default:
        return Direction::down;
    }
}

} // namespace

PlayingKeys::PlayingKeys(PerformanceSettings& settings, MidiOutputManager& midi, QObject* parent)
    : QObject(parent)
    , settings_(settings)
    , midi_(midi)
{
    connect(&settings_, &PerformanceSettings::programChanged, this, [this] {
        const ClavioState& state = settings_.state();
        midi_.sendProgramChange(state.clampedChannel(),
                                clampedInt(state.program, MidiPrograms::lowest, MidiPrograms::highest));
    });
}

bool PlayingKeys::keyDown(const QString& key)
{
    const auto control = controlKey(key);
    if (!control)
        return false;
    if (*control == ControlKey::sustain)
        pressPedal();
    else
        step(*control);
    return true;
}

bool PlayingKeys::keyUp(const QString& key)
{
    const auto control = controlKey(key);
    if (!control)
        return false;
    if (*control == ControlKey::sustain)
        liftPedal();
    return true;
}

void PlayingKeys::pressPedal()
{
    if (sustainHeld())
        return;
    sustainedChannels_ = settings_.state().playingChannels();
    for (const int channel : sustainedChannels_)
        midi_.sendControlChange(channel, MidiBytes::sustainPedal, MidiBytes::pedalDown);
    emit sustainHeldChanged();
}

void PlayingKeys::liftPedal()
{
    if (!sustainHeld())
        return;
    for (const int channel : std::exchange(sustainedChannels_, {}))
        midi_.sendControlChange(channel, MidiBytes::sustainPedal, MidiBytes::pedalUp);
    emit sustainHeldChanged();
}

void PlayingKeys::step(ControlKey key)
{
    ClavioState next = settings_.state();
    const Direction direction = directionOf(key);
    switch (key) {
    case ControlKey::melodyOctaveDown:
    case ControlKey::melodyOctaveUp:
        // Outside split mode there is no melody half: Shift steps the octave.
        if (next.splitModeEnabled) {
            next.melodyOctaveOffset = PlayingSteps::within(next.melodyOctaveOffset, direction, OctaveBounds::lowest,
                                                           OctaveBounds::highestMelody);
            break;
        }
        [[fallthrough]];
    case ControlKey::octaveDown:
    case ControlKey::octaveUp:
        next.globalOctaveOffset =
            PlayingSteps::within(next.globalOctaveOffset, direction, OctaveBounds::lowest, OctaveBounds::highest);
        break;
    case ControlKey::velocityUp:
    case ControlKey::velocityDown:
        next.velocity = PlayingSteps::velocity(next.velocity, direction);
        break;
    case ControlKey::programUp:
    case ControlKey::programDown:
        next.program = PlayingSteps::within(next.program, direction, MidiPrograms::lowest, MidiPrograms::highest);
        break;
    case ControlKey::sustain:
        return;
    }
    settings_.setStateWhilePlaying(next);
}
