#pragma once

#include "engine/NoteEvent.h"

#include <array>
#include <cstdint>

// The bytes of the messages the output manager sends. A channel counts from
// 1 and is held to 1..16, as are notes and values to MIDI's range.
class MidiMessages {
public:
    static constexpr int channelCount = 16;

    static std::array<std::uint8_t, 3> note(const NoteEvent& event);
    // On a channel as the wire carries it (0 to 15).
    static std::array<std::uint8_t, 3> noteOff(std::uint8_t channelNibble, std::uint8_t note);
    static std::array<std::uint8_t, 3> controlChange(int channel, std::uint8_t controller, std::uint8_t value = 0);
    static std::array<std::uint8_t, 2> programChange(int channel, int program);
};
