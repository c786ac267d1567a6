#include "input/ToggleHotkey.h"

#include "engine/PhysicalKeyMapper.h"

bool ToggleHotkey::matches(std::int64_t pressedKeyCode, HotkeyModifiers pressedModifiers,
                           KeyboardLayoutKind layout) const
{
    return pressedModifiers == modifiers && keyCodes(layout).contains(pressedKeyCode);
}

std::set<std::int64_t> ToggleHotkey::keyCodes(KeyboardLayoutKind layout) const
{
    if (keyCode)
        return {*keyCode};
    if (key == HotkeyText::defaultKey())
        return caretHotkeyCodes;
    std::set<std::int64_t> codes;
    for (const auto& [code, character] : PhysicalKeyMapper::table(layout)) {
        if (QString::fromStdString(character) == key)
            codes.insert(code);
    }
    return codes;
}
