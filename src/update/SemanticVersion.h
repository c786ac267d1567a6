#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A release number as the update feed writes it: major.minor.patch with an
// optional prerelease. Build metadata is read and dropped.
struct SemanticVersion {
    std::int64_t major = 0;
    std::int64_t minor = 0;
    std::int64_t patch = 0;
    // Never empty when present.
    std::optional<std::string> prerelease;

    // Nothing when the text is not a version.
    static std::optional<SemanticVersion> parse(std::string_view text);
    std::string description() const;

    // All four fields, the prerelease texts compared exactly: 1.0.0-alpha.01
    // and 1.0.0-alpha.1 differ, though neither orders before the other.
    bool operator==(const SemanticVersion&) const = default;
    friend bool operator<(const SemanticVersion& left, const SemanticVersion& right);
    friend bool operator>(const SemanticVersion& left, const SemanticVersion& right) { return right < left; }
    friend bool operator<=(const SemanticVersion& left, const SemanticVersion& right) { return !(right < left); }
    friend bool operator>=(const SemanticVersion& left, const SemanticVersion& right) { return !(left < right); }
};
