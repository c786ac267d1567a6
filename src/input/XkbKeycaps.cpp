#include "input/XkbKeycaps.h"

#include "input/LinuxKeyCodes.h"

#include <algorithm>
#include <array>

namespace XkbKeycaps {
namespace {

struct DeadKey {
    xkb_keysym_t keysym;
    char32_t accent;
};

// The spacing form of each accent a dead key puts on the next letter.
constexpr std::array<DeadKey, 13> deadKeys{{
    {XKB_KEY_dead_grave, U'`'},
    {XKB_KEY_dead_acute, U'\u00b4'},
    {XKB_KEY_dead_circumflex, U'^'},
    {XKB_KEY_dead_tilde, U'~'},
    {XKB_KEY_dead_macron, U'\u00af'},
    {XKB_KEY_dead_breve, U'\u02d8'},
    {XKB_KEY_dead_abovedot, U'\u02d9'},
    {XKB_KEY_dead_diaeresis, U'\u00a8'},
    {XKB_KEY_dead_abovering, U'\u02da'},
    {XKB_KEY_dead_doubleacute, U'\u02dd'},
    {XKB_KEY_dead_caron, U'\u02c7'},
    {XKB_KEY_dead_cedilla, U'\u00b8'},
    {XKB_KEY_dead_ogonek, U'\u02db'},
}};

bool isControlCharacter(char32_t character)
{
    return character < 0x20 || (character >= 0x7f && character < 0xa0);
}

std::optional<QString> keycapOf(xkb_keysym_t keysym)
{
    const auto dead = std::find_if(deadKeys.begin(), deadKeys.end(),
                                   [&](const DeadKey& key) { return key.keysym == keysym; });
    const char32_t character = dead != deadKeys.end() ? dead->accent : xkb_keysym_to_utf32(keysym);
    if (character == 0 || isControlCharacter(character))
        return std::nullopt;
    return QString::fromUcs4(&character, 1);
}

} // namespace

std::optional<QString> keycap(xkb_keymap* keymap, xkb_state* state, std::int64_t keyCode)
{
    const auto xkbKeyCode = LinuxKeyCodes::toXkbKeyCode(keyCode);
    if (!xkbKeyCode)
        return std::nullopt;
    // The layout the key types in now; a key with fewer layouts than the
    // map wraps or clamps as XKB says.
    const xkb_layout_index_t layout = xkb_state_key_get_layout(state, *xkbKeyCode);
    if (layout == XKB_LAYOUT_INVALID)
        return std::nullopt;
    const xkb_keysym_t* keysyms = nullptr;
    if (xkb_keymap_key_get_syms_by_level(keymap, *xkbKeyCode, layout, 0, &keysyms) != 1)
        return std::nullopt;
    return keycapOf(keysyms[0]);
}

} // namespace XkbKeycaps
