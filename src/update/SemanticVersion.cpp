#include "update/SemanticVersion.h"

#include "update/UnicodeText.h"

#include <charconv>
#include <vector>

namespace {

// Keeps empty pieces, so "1..3" has three pieces and "1.2." has three too.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (;;) {
        const auto at = text.find(separator);
        pieces.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return pieces;
        text.remove_prefix(at + 1);
    }
}

// The whole text as a base-10 integer that fits in 64 bits; std::from_chars
// takes an optional minus sign and no plus sign.
std::optional<std::int64_t> integer(std::string_view text)
{
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> corePiece(std::string_view piece)
{
    if (piece.empty() || piece.front() == '-')
        return std::nullopt;
    return integer(piece);
}

int compareNumbers(std::int64_t left, std::int64_t right)
{
    return left < right ? -1 : (left > right ? 1 : 0);
}

int compareIdentifiers(std::string_view left, std::string_view right)
{
    const auto leftNumber = integer(left);
    const auto rightNumber = integer(right);
    if (leftNumber && rightNumber)
        return compareNumbers(*leftNumber, *rightNumber);
    if (leftNumber)
        return -1;
    if (rightNumber)
        return 1;
    if (left == right)
        return 0;
    return UnicodeText::compareNormalized(left, right) < 0 ? -1 : 1;
}

int comparePrereleases(std::string_view left, std::string_view right)
{
    const auto leftIdentifiers = split(left, '.');
    const auto rightIdentifiers = split(right, '.');
    for (std::size_t i = 0;; ++i) {
        const bool leftEnded = i >= leftIdentifiers.size();
        const bool rightEnded = i >= rightIdentifiers.size();
        if (leftEnded && rightEnded)
            return 0;
        if (leftEnded)
            return -1;
        if (rightEnded)
            return 1;
        if (const int order = compareIdentifiers(leftIdentifiers[i], rightIdentifiers[i]); order != 0)
            return order;
    }
}

} // namespace

std::optional<SemanticVersion> SemanticVersion::parse(std::string_view written)
{
    const std::string kept = UnicodeText::trimmed(written);
    std::string_view text = kept;
    if (text.starts_with('v'))
        text.remove_prefix(1);
    text = text.substr(0, text.find('+'));

    std::optional<std::string> prerelease;
    const auto dash = text.find('-');
    if (dash != std::string_view::npos) {
        if (dash + 1 == text.size())
            return std::nullopt;
        prerelease = std::string(text.substr(dash + 1));
        text = text.substr(0, dash);
    }

    const auto pieces = split(text, '.');
    if (pieces.size() != 3)
        return std::nullopt;
    const auto major = corePiece(pieces[0]);
    const auto minor = corePiece(pieces[1]);
    const auto patch = corePiece(pieces[2]);
    if (!major || !minor || !patch)
        return std::nullopt;
    return SemanticVersion{*major, *minor, *patch, std::move(prerelease)};
}

std::string SemanticVersion::description() const
{
    auto text = std::to_string(major) + '.' + std::to_string(minor) + '.' + std::to_string(patch);
    if (prerelease)
        text += '-' + *prerelease;
    return text;
}

bool operator<(const SemanticVersion& left, const SemanticVersion& right)
{
    if (left.major != right.major)
        return left.major < right.major;
    if (left.minor != right.minor)
        return left.minor < right.minor;
    if (left.patch != right.patch)
        return left.patch < right.patch;
    if (!left.prerelease)
        return false;
    if (!right.prerelease)
        return true;
    return comparePrereleases(*left.prerelease, *right.prerelease) < 0;
}
