#pragma once

#include <QString>

// The hotkey's character as it is stored, shown and matched.
namespace HotkeyKey {

inline const QString defaultKey = QStringLiteral("^");

// White space trimmed from both ends, reduced to the last user-perceived
// character and lower-cased; "^" when nothing is left.
QString normalized(const QString& key);

} // namespace HotkeyKey
