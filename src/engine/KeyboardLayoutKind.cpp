#include "engine/KeyboardLayoutKind.h"

namespace KeyboardLayoutKinds {

std::string_view rawValue(KeyboardLayoutKind kind)
{
    return kind == KeyboardLayoutKind::qwerty ? "QWERTY" : "QWERTZ";
}

std::optional<KeyboardLayoutKind> fromRawValue(std::string_view raw)
{
    for (const auto kind : allCases) {
        if (rawValue(kind) == raw)
            return kind;
    }
    return std::nullopt;
}

std::string_view displayText(KeyboardLayoutKind kind)
{
    return kind == KeyboardLayoutKind::qwerty ? "QWERTY" : "QWERTZ (German)";
}

} // namespace KeyboardLayoutKinds
