#pragma once

#include "engine/HotkeyKey.h"
#include "engine/HotkeyModifiers.h"

#include <QString>
#include <Qt>

// Qt's side of the hotkey values: the modifier flags of key events, and the
// hotkey as the window shows and edits it.
namespace HotkeyText {

// Takes Control, Alt, Shift and Meta (the Super key on Linux desktops, which
// stands for command) and ignores every other flag, such as the keypad and
// group switch flags.
HotkeyModifiers modifiersFromQt(Qt::KeyboardModifiers modifiers);

// "Ctrl+", "Alt+", "Shift+", "Super+" for the members present, always in
// that order ("⌃⌥⇧⌘" on macOS); empty for no modifiers.
QString modifiersPrefix(HotkeyModifiers modifiers);

// HotkeyKey's rule and default on Qt's strings.
QString normalizedKey(const QString& key);
QString defaultKey();

} // namespace HotkeyText
