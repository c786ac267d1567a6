#pragma once

#include "engine/NoteEvent.h"

// A note event with the time it is due after the call that carried it.
struct PlannedMidiEvent {
    NoteEvent event;
    int delayMilliseconds = 0;

    bool operator==(const PlannedMidiEvent&) const = default;
};
