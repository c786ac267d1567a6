#include "engine/ControlKey.h"

#include <algorithm>
#include <array>

namespace {

struct Binding {
    std::int64_t keyCode;
    bool shift;
    ControlKey key;
    std::string_view identifier;
};

constexpr std::int64_t space = 49;
constexpr std::int64_t leftArrow = 123;
constexpr std::int64_t rightArrow = 124;
constexpr std::int64_t downArrow = 125;
constexpr std::int64_t upArrow = 126;
constexpr std::int64_t pageUp = 116;
constexpr std::int64_t pageDown = 121;

constexpr std::array<std::int64_t, 7> codes{space, leftArrow, rightArrow, downArrow, upArrow, pageUp, pageDown};

// Shift does not change what Space, ↑, ↓ and the page keys do; a held Shift
// reads as no Shift for them.
constexpr std::array<Binding, 9> bindings{{
    {space, false, ControlKey::sustain, " "},
    {leftArrow, false, ControlKey::octaveDown, "\u2190"},
    {rightArrow, false, ControlKey::octaveUp, "\u2192"},
    {leftArrow, true, ControlKey::melodyOctaveDown, "\u21e7\u2190"},
    {rightArrow, true, ControlKey::melodyOctaveUp, "\u21e7\u2192"},
    {upArrow, false, ControlKey::velocityUp, "\u2191"},
    {downArrow, false, ControlKey::velocityDown, "\u2193"},
    {pageUp, false, ControlKey::programUp, "\u21de"},
    {pageDown, false, ControlKey::programDown, "\u21df"},
}};

const Binding* bindingOf(std::int64_t keyCode, bool shift)
{
    const auto binding = std::ranges::find_if(
        bindings, [&](const Binding& b) { return b.keyCode == keyCode && b.shift == shift; });
    return binding == bindings.end() ? nullptr : &*binding;
}

} // namespace

namespace ControlKeys {

std::optional<std::string> identifier(std::int64_t keyCode, bool shift)
{
    const Binding* binding = bindingOf(keyCode, shift);
    if (!binding && shift)
        binding = bindingOf(keyCode, false);
    if (!binding)
        return std::nullopt;
    return std::string(binding->identifier);
}

std::optional<ControlKey> fromIdentifier(std::string_view identifier)
{
    const auto binding = std::ranges::find(bindings, identifier, &Binding::identifier);
    if (binding == bindings.end())
        return std::nullopt;
    return binding->key;
}

std::span<const std::int64_t> keyCodes()
{
    return codes;
}

bool isControlKeyCode(std::int64_t keyCode)
{
    return std::ranges::find(codes, keyCode) != codes.end();
}

} // namespace ControlKeys
