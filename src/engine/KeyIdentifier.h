#pragma once

#include <string>
#include <string_view>

// A key is named by the one character it carries in the active layout, held
// as UTF-8 text. Every lookup lower-cases it first, so "Z" and "z" are one key.
namespace KeyIdentifier {

// Default Unicode lower-casing of a one-character text. Covers the scripts a
// typing keyboard in these layouts can deliver (Latin, Greek, Cyrillic);
// anything else is returned unchanged.
std::string lowercased(std::string_view key);

// The source key of a note-off that belongs to no key (a bass note released
// with its cluster, or by panic).
inline const std::string& none()
{
    static const std::string nul(1, '\0');
    return nul;
}

} // namespace KeyIdentifier
