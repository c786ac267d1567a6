#include "engine/KeyIdentifier.h"

#include <unicode/ustring.h>

#include <cstdint>

namespace {

// Runs an ICU function that writes into a buffer of a given capacity and
// reports the length it needs, giving it a larger buffer once when the
// first guess was short. Nothing on failure.
template <typename Text, typename Write>
bool written(Text& out, std::size_t guess, Write&& write)
{
    out.resize(guess);
    UErrorCode status = U_ZERO_ERROR;
    std::int32_t length = write(out.data(), static_cast<std::int32_t>(out.size()), status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        out.resize(static_cast<std::size_t>(length));
        status = U_ZERO_ERROR;
        length = write(out.data(), length, status);
    }
    if (U_FAILURE(status))
        return false;
    out.resize(static_cast<std::size_t>(length));
    return true;
}

} // namespace

namespace KeyIdentifier {

std::string lowercased(std::string_view key)
{
    std::u16string utf16;
    const bool decoded = written(utf16, key.size(), [&](char16_t* buffer, std::int32_t capacity, UErrorCode& status) {
        std::int32_t length = 0;
        u_strFromUTF8(buffer, capacity, &length, key.data(), static_cast<std::int32_t>(key.size()), &status);
        return length;
    });
    if (!decoded)
        return std::string(key);
    // The root locale: no language's special rules, so "I" is "i" and "İ" is
    // "i" with a combining dot above, as the default mapping has it.
    std::u16string lower;
    const bool mapped = written(lower, utf16.size(), [&](char16_t* buffer, std::int32_t capacity, UErrorCode& status) {
        return u_strToLower(buffer, capacity, utf16.data(), static_cast<std::int32_t>(utf16.size()), "", &status);
    });
    std::string utf8;
    const bool encoded = mapped && written(utf8, 3 * lower.size(), [&](char* buffer, std::int32_t capacity,
                                                                        UErrorCode& status) {
        std::int32_t length = 0;
        u_strToUTF8(buffer, capacity, &length, lower.data(), static_cast<std::int32_t>(lower.size()), &status);
        return length;
    });
    return encoded ? utf8 : std::string(key);
}

} // namespace KeyIdentifier
