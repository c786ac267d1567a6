#pragma once

#include "engine/HotkeyModifiers.h"

#include <QString>
#include <Qt>

// Qt's side of the hotkey values: the modifier flags of key events, and the
// modifiers as the window shows them.
namespace HotkeyText {

// Takes Control, Alt, Shift and Meta (the Super key on Linux desktops, which
// stands for command) and ignores every other flag, such as the keypad and
// group switch flags.
HotkeyModifiers modifiersFromQt(Qt::KeyboardModifiers modifiers);

// "Ctrl+", "Alt+", "Shift+", "Super+" for the members present, always in
// that order ("⌃⌥⇧⌘" on macOS); empty for no modifiers.
QString modifiersPrefix(HotkeyModifiers modifiers);

} // namespace HotkeyText
