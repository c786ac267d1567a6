#pragma once

#include "MidiBackend.h"

#include <memory>

namespace MidiBackendFactory {

// JACK when a JACK server answers, else the ALSA sequencer when it answers,
// else a backend that reports that there is no MIDI system. The environment
// variable TAVRO_MIDI_BACKEND set to "jack" or "alsa" forces that backend.
// Never starts a JACK server.
std::unique_ptr<MidiBackend> create();

} // namespace MidiBackendFactory
