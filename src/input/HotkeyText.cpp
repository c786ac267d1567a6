#include "input/HotkeyText.h"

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

namespace HotkeyText {

HotkeyModifiers modifiersFromQt(Qt::KeyboardModifiers modifiers)
{
    static const std::array<std::pair<Qt::KeyboardModifier, HotkeyModifiers>, 4> members{{
        {controlFlag, HotkeyModifiers::control},
        {Qt::AltModifier, HotkeyModifiers::option},
        {Qt::ShiftModifier, HotkeyModifiers::shift},
        {commandFlag, HotkeyModifiers::command},
    }};
    HotkeyModifiers result;
    for (const auto& [flag, member] : members) {
        if (modifiers.testFlag(flag))
            result = result | member;
    }
    return result;
}

QString modifiersPrefix(HotkeyModifiers modifiers)
{
    // Each platform's own shortcut texts, in the same order. Command is the
    // Super key on Linux desktops.
    static const std::array<std::pair<HotkeyModifiers, QString>, 4> names{{
#ifdef Q_OS_MACOS
        {HotkeyModifiers::control, QStringLiteral("\u2303")},
        {HotkeyModifiers::option, QStringLiteral("\u2325")},
        {HotkeyModifiers::shift, QStringLiteral("\u21e7")},
        {HotkeyModifiers::command, QStringLiteral("\u2318")},
#else
        {HotkeyModifiers::control, QStringLiteral("Ctrl+")},
        {HotkeyModifiers::option, QStringLiteral("Alt+")},
        {HotkeyModifiers::shift, QStringLiteral("Shift+")},
        {HotkeyModifiers::command, QStringLiteral("Super+")},
#endif
    }};
    QString prefix;
    for (const auto& [member, name] : names) {
        if (modifiers.contains(member))
            prefix += name;
    }
    return prefix;
}

} // namespace HotkeyText
