#pragma once

#include "engine/HotkeyModifiers.h"

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

// What both X connections of the key capture need: the modifier bits of a
// key event, replies freed the way XCB allocates them, and key-downs that
// tell a held key from one pressed again.
namespace X11Keyboard {

// The modifier bits of the usual X keyboard configuration: Alt on Mod1,
// Num Lock on Mod2, Super on Mod4.
inline constexpr std::uint16_t altMask = XCB_MOD_MASK_1;
inline constexpr std::uint16_t numLockMask = XCB_MOD_MASK_2;
inline constexpr std::uint16_t superMask = XCB_MOD_MASK_4;

HotkeyModifiers modifiersOf(std::uint16_t state);
std::uint16_t maskOf(HotkeyModifiers modifiers);

template <typename T>
struct FreeDeleter {
    void operator()(T* pointer) const { std::free(pointer); }
};

template <typename T>
using XcbPointer = std::unique_ptr<T, FreeDeleter<T>>;

// Without it X reports a held key as key-up and key-down pairs, and a held
// key could not be told from one pressed again. It applies to `connection`
// only.
void enableDetectableAutoRepeat(xcb_connection_t* connection);

} // namespace X11Keyboard
