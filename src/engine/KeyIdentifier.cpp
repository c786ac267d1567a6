#include "KeyIdentifier.h"

namespace {

// Decodes the first code point of `text`; returns false for malformed UTF-8.
bool decodeFirst(std::string_view text, char32_t& codePoint, std::size_t& length)
{
    if (text.empty())
        return false;
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        codePoint = lead;
        length = 1;
        return true;
    }
    if ((lead & 0xE0) == 0xC0) {
        codePoint = lead & 0x1F;
        length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
        codePoint = lead & 0x0F;
        length = 3;
    } else if ((lead & 0xF8) == 0xF0) {
        codePoint = lead & 0x07;
        length = 4;
    } else {
        return false;
    }
    if (text.size() < length)
        return false;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80)
            return false;
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    return true;
}

void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

char32_t lowercase(char32_t cp)
{
    if (cp >= U'A' && cp <= U'Z')
        return cp + 32;
    // Latin-1: À..Þ except the multiplication sign.
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)
        return cp + 32;
    if (cp == 0x178) // Ÿ
        return 0xFF;
    if (cp == 0x1E9E) // capital sharp s
        return 0xDF;
    // Latin Extended-A pairs capital/small on even/odd code points, except
    // the stretch 0x139..0x148 and 0x179..0x17E, which pair odd/even.
    if ((cp >= 0x100 && cp <= 0x137) || (cp >= 0x14A && cp <= 0x177))
        return (cp % 2 == 0) ? cp + 1 : cp;
    if ((cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E))
        return (cp % 2 == 1) ? cp + 1 : cp;
    // Greek capitals (without the gap at 0x3A2).
    if (cp >= 0x391 && cp <= 0x3AB && cp != 0x3A2)
        return cp + 32;
    // Cyrillic.
    if (cp >= 0x410 && cp <= 0x42F)
        return cp + 32;
    if (cp >= 0x400 && cp <= 0x40F)
        return cp + 80;
    return cp;
}

} // namespace

namespace KeyIdentifier {

std::string lowercased(std::string_view key)
{
    char32_t cp = 0;
    std::size_t length = 0;
    if (!decodeFirst(key, cp, length))
        return std::string(key);
    const char32_t lower = lowercase(cp);
    if (lower == cp)
        return std::string(key);
    std::string out;
    out.reserve(key.size());
    appendUtf8(out, lower);
    out.append(key.substr(length));
    return out;
}

} // namespace KeyIdentifier
