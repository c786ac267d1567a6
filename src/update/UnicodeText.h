#pragma once

#include <string>
#include <string_view>

// The few Unicode rules the update checks need on UTF-8 text.
namespace UnicodeText {

// Without white space and line breaks, as Unicode counts them, at both ends.
std::string trimmed(std::string_view text);
// Negative, zero or positive as `left` orders before, with or after `right`
// by code points once both are in canonical composed form.
int compareNormalized(std::string_view left, std::string_view right);

} // namespace UnicodeText
