#pragma once

#include <string>
#include <string_view>

// A key is named by the one character it carries in the active layout, held
// as UTF-8 text. Every lookup lower-cases it first, so "Z" and "z" are one key.
namespace KeyIdentifier {

// Unicode's full default lower-casing of the text, by ICU, so every script
// and the special cases ("K" KELVIN SIGN is "k") follow the standard. Text
// that is not valid UTF-8 is returned unchanged.
std::string lowercased(std::string_view key);

// The source key of a note-off that belongs to no key (a bass note released
// with its cluster, or by panic).
inline const std::string& none()
{
    static const std::string nul(1, '\0');
    return nul;
}

} // namespace KeyIdentifier
