#include "engine/PlayingSteps.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::int64_t, 8> dynamics{16, 32, 48, 64, 80, 96, 112, 127};

} // namespace

namespace PlayingSteps {

std::int64_t velocity(std::int64_t current, Direction direction)
{
    if (direction == Direction::up) {
        const auto next = std::ranges::upper_bound(dynamics, current);
        return next == dynamics.end() ? dynamics.back() : *next;
    }
    const auto atOrAbove = std::ranges::lower_bound(dynamics, current);
    return atOrAbove == dynamics.begin() ? dynamics.front() : *(atOrAbove - 1);
}

std::int64_t within(std::int64_t current, Direction direction, std::int64_t lowest, std::int64_t highest)
{
    const std::int64_t bounded = std::clamp(current, lowest, highest);
    if (bounded != current)
        return bounded;
    return std::clamp(direction == Direction::up ? current + 1 : current - 1, lowest, highest);
}

} // namespace PlayingSteps
