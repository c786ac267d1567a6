#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One downloadable package of a release.
struct UpdatePlatform {
    std::string url;
    // Hexadecimal, written however the feed likes: see UpdateRules::normalizedHash.
    std::string sha256;
    // The name under which the package is stored locally.
    std::string fileName;
    // Carried, never decided on.
    std::optional<std::string> minimumOS;

    bool operator==(const UpdatePlatform&) const = default;
};

// Every release names a Windows and a macOS package; the Linux package is
// optional, and a release without one offers nothing on Linux.
struct UpdatePlatforms {
    UpdatePlatform windows;
    UpdatePlatform macos;
    std::optional<UpdatePlatform> linux;

    bool operator==(const UpdatePlatforms&) const = default;
};

// Why a feed document is not a manifest: in words for the user, and for
// the log the parser's own account where there is one (its words name its
// exception classes and byte offsets, which tell a user nothing).
struct ManifestDecodingError {
    inline static const char notJson[] = "The update feed did not send an update manifest that TAVRO can read.";

    std::string description;
    std::string detail;

    bool operator==(const ManifestDecodingError&) const = default;
};

// The update feed's one document, as received; UpdateRules::validate decides
// whether it may be acted on.
struct UpdateManifest {
    std::int64_t schemaVersion = 0;
    std::string version;
    std::chrono::sys_seconds publishedAt;
    std::vector<std::string> releaseNotes;
    UpdatePlatforms platforms;

    // Every member is required but "minimumOS" (absent or null) and "linux";
    // members not listed are ignored. "publishedAt" is an internet date-time
    // with a time-zone designator and no fractional seconds.
    static std::variant<UpdateManifest, ManifestDecodingError> decode(std::string_view json);

    bool operator==(const UpdateManifest&) const = default;
};
