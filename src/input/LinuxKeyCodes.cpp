#include "input/LinuxKeyCodes.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

struct KeyPair {
    std::uint32_t evdev;
    std::int64_t project;
};

constexpr std::uint32_t xkbOffset = 8;

// Modifier keys are left out: they are never a playing key or a hotkey. The
// extra key beside the left Shift of ISO keyboards (evdev 86) is left out as
// well, so that it does not count as the "^" key.
constexpr std::array<KeyPair, 103> pairs{{
    // Number row
    {1, 53},   {2, 18},   {3, 19},   {4, 20},   {5, 21},   {6, 23},   {7, 22},   {8, 26},
    {9, 28},   {10, 25},  {11, 29},  {12, 27},  {13, 24},  {14, 51},  {41, 50},
    // Upper letter row
    {15, 48},  {16, 12},  {17, 13},  {18, 14},  {19, 15},  {20, 17},  {21, 16},  {22, 32},
    {23, 34},  {24, 31},  {25, 35},  {26, 33},  {27, 30},  {28, 36},
    // Home row
    {30, 0},   {31, 1},   {32, 2},   {33, 3},   {34, 5},   {35, 4},   {36, 38},  {37, 40},
    {38, 37},  {39, 41},  {40, 39},  {43, 42},
    // Bottom letter row and space
    {44, 6},   {45, 7},   {46, 8},   {47, 9},   {48, 11},  {49, 45},  {50, 46},  {51, 43},
    {52, 47},  {53, 44},  {57, 49},
    // Function keys
    {59, 122}, {60, 120}, {61, 99},  {62, 118}, {63, 96},  {64, 97},  {65, 98},  {66, 100},
    {67, 101}, {68, 109}, {87, 103}, {88, 111}, {183, 105}, {184, 107}, {185, 113}, {186, 106},
    {187, 64}, {188, 79}, {189, 80}, {190, 90},
    // Keypad; Num Lock sits where the Clear key is
    {69, 71},  {71, 89},  {72, 91},  {73, 92},  {74, 78},  {75, 86},  {76, 87},  {77, 88},
    {78, 69},  {79, 83},  {80, 84},  {81, 85},  {82, 82},  {83, 65},  {55, 67},  {96, 76},
    {98, 75},  {117, 81},
    // Navigation; Insert sits where the Help key is
    {102, 115}, {103, 126}, {104, 116}, {105, 123}, {106, 124}, {107, 119}, {108, 125}, {109, 121},
    {110, 114}, {111, 117},
    // Media keys
    {113, 74}, {114, 73}, {115, 72},
}};

} // namespace

namespace LinuxKeyCodes {

std::int64_t toProjectKeyCode(std::uint32_t xkbKeyCode)
{
    const auto pair = std::find_if(pairs.begin(), pairs.end(),
                                   [&](const KeyPair& p) { return p.evdev + xkbOffset == xkbKeyCode; });
    return pair != pairs.end() ? pair->project : unmappedBase + xkbKeyCode;
}

std::optional<std::uint32_t> toXkbKeyCode(std::int64_t projectKeyCode)
{
    if (projectKeyCode >= unmappedBase) {
        // A stored code may be anything; one beyond the range of key codes names no key.
        if (projectKeyCode - unmappedBase > std::numeric_limits<std::uint32_t>::max())
            return std::nullopt;
        return static_cast<std::uint32_t>(projectKeyCode - unmappedBase);
    }
    const auto pair = std::find_if(pairs.begin(), pairs.end(),
                                   [&](const KeyPair& p) { return p.project == projectKeyCode; });
    if (pair == pairs.end())
        return std::nullopt;
    return pair->evdev + xkbOffset;
}

} // namespace LinuxKeyCodes
