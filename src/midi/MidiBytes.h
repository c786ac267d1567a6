#pragma once

#include <cstdint>

// The MIDI status bytes and controllers TAVRO sends, for the code that
// writes messages and the code that reads back what they leave sounding.
namespace MidiBytes {

inline constexpr std::uint8_t noteOff = 0x80;
inline constexpr std::uint8_t noteOn = 0x90;
inline constexpr std::uint8_t controlChange = 0xB0;
inline constexpr std::uint8_t programChange = 0xC0;
inline constexpr std::uint8_t sustainPedal = 64;
inline constexpr std::uint8_t pedalDown = 127;
inline constexpr std::uint8_t pedalUp = 0;
inline constexpr std::uint8_t allSoundOff = 120;
inline constexpr std::uint8_t allNotesOff = 123;

} // namespace MidiBytes
