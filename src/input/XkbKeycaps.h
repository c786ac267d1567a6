#pragma once

#include <QString>

#include <xkbcommon/xkbcommon.h>

#include <cstdint>
#include <optional>

// The keycaps of an xkbcommon keyboard map, however the map was read (from
// an X server or from a Wayland compositor): the character a key types
// without modifiers in the layout that is active in `state`.
namespace XkbKeycaps {

// `keyCode` is a project key code; nothing for a key that types no
// character. A dead key shows its accent on its own, as printed on the key.
std::optional<QString> keycap(xkb_keymap* keymap, xkb_state* state, std::int64_t keyCode);

} // namespace XkbKeycaps
