#include "HotkeyModifiers.h"

#include <array>
#include <utility>

HotkeyModifiers HotkeyModifiers::fromQtModifiers(Qt::KeyboardModifiers modifiers)
{
    static const std::array<std::pair<Qt::KeyboardModifier, HotkeyModifiers>, 4> members{{
        {Qt::ControlModifier, control},
        {Qt::AltModifier, option},
        {Qt::ShiftModifier, shift},
        {Qt::MetaModifier, command},
    }};
    HotkeyModifiers result;
    for (const auto& [flag, member] : members) {
        if (modifiers.testFlag(flag))
            result = result | member;
    }
    return result;
}

QString HotkeyModifiers::displayPrefix() const
{
    // Command is the Super key on Linux desktops; it comes last, as it does in
    // the platform's own shortcut texts.
    static const std::array<std::pair<HotkeyModifiers, QString>, 4> names{{
        {control, QStringLiteral("Ctrl+")},
        {option, QStringLiteral("Alt+")},
        {shift, QStringLiteral("Shift+")},
        {command, QStringLiteral("Super+")},
    }};
    QString prefix;
    for (const auto& [member, name] : names) {
        if (contains(member))
            prefix += name;
    }
    return prefix;
}
