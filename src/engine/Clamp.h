#pragma once

#include <algorithm>
#include <cstdint>

// Stored settings are never bounded, so sums over them are taken in 128 bits
// before the final clamp decides: no value a preset can hold overflows.
__extension__ typedef __int128 WideInt;

inline int clampedInt(WideInt value, int low, int high)
{
    return static_cast<int>(std::clamp<WideInt>(value, low, high));
}

inline int clampedNote(WideInt value)
{
    return clampedInt(value, 0, 127);
}
