#include "engine/ChordMode.h"

namespace ChordModes {

std::string_view rawValue(ChordMode mode)
{
    switch (mode) {
    case ChordMode::off:
        return "Off";
    case ChordMode::triad:
        return "Triad";
    case ChordMode::seventh:
        return "Seventh";
    case ChordMode::ninth:
        return "Ninth";
    case ChordMode::eleventh:
        return "Eleventh";
    }
    return "Off";
}

std::optional<ChordMode> fromRawValue(std::string_view raw)
{
    for (const auto mode : allCases) {
        if (rawValue(mode) == raw)
            return mode;
    }
    return std::nullopt;
}

int stackedThirds(ChordMode mode)
{
    return static_cast<int>(mode) + 2;
}

} // namespace ChordModes
