#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The keys around the letter rows that change how the notes play instead of
// playing one: the sustain pedal, octave, velocity and program steps. They
// travel the key paths under identifiers of their own, which no layout
// gives a note key, so that their releases follow them as a note key's do.
enum class ControlKey {
    sustain,
    octaveDown,
    octaveUp,
    melodyOctaveDown,
    melodyOctaveUp,
    velocityUp,
    velocityDown,
    programUp,
    programDown,
};

namespace ControlKeys {

// The identifier the key of that project key code plays with; Shift turns
// the octave keys into the melody half's. Nothing for any other key.
std::optional<std::string> identifier(std::int64_t keyCode, bool shift);
std::optional<ControlKey> fromIdentifier(std::string_view identifier);
// Space, the four arrows, Page Up and Page Down.
std::span<const std::int64_t> keyCodes();
bool isControlKeyCode(std::int64_t keyCode);

} // namespace ControlKeys
