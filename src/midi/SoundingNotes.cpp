#include "midi/SoundingNotes.h"

#include "midi/MidiBytes.h"

using namespace MidiBytes;

void SoundingNotes::follow(std::span<const std::uint8_t> message)
{
    if (message.size() < 3)
        return;
    const std::uint8_t kind = message[0] & 0xF0;
    const std::uint8_t channel = message[0] & 0x0F;
    if (kind == noteOn && message[2] > 0) {
        notes_.insert({channel, message[1]});
    } else if (kind == noteOff || kind == noteOn) {
        notes_.erase({channel, message[1]});
    } else if (kind == controlChange && (message[1] == allNotesOff || message[1] == allSoundOff)) {
        notes_.erase(notes_.lower_bound({channel, 0}), notes_.upper_bound({channel, 127}));
    }
}
