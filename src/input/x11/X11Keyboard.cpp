#include "input/x11/X11Keyboard.h"

#include "input/x11/XcbXkb.h"

#include <array>

namespace X11Keyboard {
namespace {

struct MaskPair {
    std::uint16_t mask;
    HotkeyModifiers modifier;
};

const std::array<MaskPair, 4> modifierMasks{{
    {XCB_MOD_MASK_CONTROL, HotkeyModifiers::control},
    {altMask, HotkeyModifiers::option},
    {XCB_MOD_MASK_SHIFT, HotkeyModifiers::shift},
    {superMask, HotkeyModifiers::command},
}};

} // namespace

HotkeyModifiers modifiersOf(std::uint16_t state)
{
    HotkeyModifiers modifiers;
    for (const auto& [mask, modifier] : modifierMasks) {
        if (state & mask)
            modifiers = modifiers | modifier;
    }
    return modifiers;
}

std::uint16_t maskOf(HotkeyModifiers modifiers)
{
    std::uint16_t state = 0;
    for (const auto& [mask, modifier] : modifierMasks) {
        if (modifiers.contains(modifier))
            state |= mask;
    }
    return state;
}

void enableDetectableAutoRepeat(xcb_connection_t* connection)
{
    const auto useExtension = xcb_xkb_use_extension(connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION);
    xcb_discard_reply(connection, useExtension.sequence);
    const auto flags = xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD,
                                                XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT,
                                                XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT, 0, 0, 0);
    xcb_discard_reply(connection, flags.sequence);
}

} // namespace X11Keyboard
