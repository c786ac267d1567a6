#include "midi/MidiMessages.h"

#include "engine/Clamp.h"
#include "midi/MidiBytes.h"

#include <algorithm>

namespace {

std::uint8_t channelNibble(int channel)
{
    return static_cast<std::uint8_t>(clampedInt(channel, 1, MidiMessages::channelCount) - 1);
}

} // namespace

std::array<std::uint8_t, 3> MidiMessages::note(const NoteEvent& event)
{
    const std::uint8_t status = event.type == EventType::noteOn ? MidiBytes::noteOn : MidiBytes::noteOff;
    return {static_cast<std::uint8_t>(status + channelNibble(event.channel)),
            static_cast<std::uint8_t>(clampedNote(event.note)),
            static_cast<std::uint8_t>(clampedInt(event.velocity, 0, 127))};
}

std::array<std::uint8_t, 3> MidiMessages::noteOff(std::uint8_t channelNibble, std::uint8_t note)
{
    return {static_cast<std::uint8_t>(MidiBytes::noteOff + channelNibble), note, 0};
}

std::array<std::uint8_t, 3> MidiMessages::controlChange(int channel, std::uint8_t controller, std::uint8_t value)
{
    return {static_cast<std::uint8_t>(MidiBytes::controlChange + channelNibble(channel)), controller,
            static_cast<std::uint8_t>(std::min<int>(value, 127))};
}

std::array<std::uint8_t, 2> MidiMessages::programChange(int channel, int program)
{
    return {static_cast<std::uint8_t>(MidiBytes::programChange + channelNibble(channel)),
            static_cast<std::uint8_t>(clampedInt(program, 0, 127))};
}
