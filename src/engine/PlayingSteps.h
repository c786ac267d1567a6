#pragma once

#include <cstdint>

// The steps the playing keys take through a setting's range. A value
// outside the range, as a stored setting may hold, steps back into it.
namespace PlayingSteps {

enum class Direction { down, up };

// The dynamics ladder 16, 32, … 112, 127: to the next rung in the
// direction, from a value between rungs to the nearest rung that way, and
// no further than the ends.
std::int64_t velocity(std::int64_t current, Direction direction);
// One step within lowest..highest.
std::int64_t within(std::int64_t current, Direction direction, std::int64_t lowest, std::int64_t highest);

} // namespace PlayingSteps
