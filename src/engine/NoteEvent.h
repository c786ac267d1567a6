#pragma once

#include <string>

enum class EventType { noteOn, noteOff };

// One MIDI note message. `channel` is one-based (1..16); `sourceKey` is the
// lower-cased key that produced it, or the NUL character for a note-off that
// belongs to no key.
struct NoteEvent {
    EventType type = EventType::noteOn;
    int note = 0;
    int velocity = 0;
    int channel = 1;
    std::string sourceKey;

    bool operator==(const NoteEvent&) const = default;
};
