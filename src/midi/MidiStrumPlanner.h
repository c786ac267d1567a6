#pragma once

#include "engine/NoteEvent.h"
#include "midi/PlannedMidiEvent.h"

#include <cstdint>
#include <vector>

// Spreads the note-ons of each key over time, a few milliseconds apart, so
// a chord played from one key sounds strummed.
namespace MidiStrumPlanner {

// One planned event per event, in the same order. The strum is clamped to
// -50..50 ms per step; a negative strum starts a key's last-listed note
// first. A bass note an octave or more below the rest of its key's chord,
// note-offs and events of no key are never delayed.
std::vector<PlannedMidiEvent> plan(const std::vector<NoteEvent>& events, std::int64_t strumMilliseconds);

} // namespace MidiStrumPlanner
