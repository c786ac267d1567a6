#include "HotkeyModifiers.h"

#include <array>
#include <utility>

namespace {

// Qt names the Command key Control on macOS, and the Control key Meta.
#ifdef Q_OS_MACOS
constexpr Qt::KeyboardModifier commandFlag = Qt::ControlModifier;
constexpr Qt::KeyboardModifier controlFlag = Qt::MetaModifier;
#else
constexpr Qt::KeyboardModifier commandFlag = Qt::MetaModifier;
constexpr Qt::KeyboardModifier controlFlag = Qt::ControlModifier;
#endif

} // namespace

HotkeyModifiers HotkeyModifiers::fromQtModifiers(Qt::KeyboardModifiers modifiers)
{
    static const std::array<std::pair<Qt::KeyboardModifier, HotkeyModifiers>, 4> members{{
        {controlFlag, control},
        {Qt::AltModifier, option},
        {Qt::ShiftModifier, shift},
        {commandFlag, command},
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
    // Each platform's own shortcut texts, in the same order. Command is the
    // Super key on Linux desktops.
    static const std::array<std::pair<HotkeyModifiers, QString>, 4> names{{
#ifdef Q_OS_MACOS
        {control, QStringLiteral("\u2303")},
        {option, QStringLiteral("\u2325")},
        {shift, QStringLiteral("\u21e7")},
        {command, QStringLiteral("\u2318")},
#else
        {control, QStringLiteral("Ctrl+")},
        {option, QStringLiteral("Alt+")},
        {shift, QStringLiteral("Shift+")},
        {command, QStringLiteral("Super+")},
#endif
    }};
    QString prefix;
    for (const auto& [member, name] : names) {
        if (contains(member))
            prefix += name;
    }
    return prefix;
}
