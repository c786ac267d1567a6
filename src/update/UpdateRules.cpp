#include "update/UpdateRules.h"

#include "update/SemanticVersion.h"

#include <QUrl>

namespace {

const char manifestVersionInvalid[] = "The update manifest version is invalid.";
const char checksumInvalid[] = "The update checksum is invalid.";
const char fileNameInvalid[] = "The update filename is invalid.";

// The full-width digits and letters are three bytes in UTF-8: EF BC 90..99,
// EF BC A1..A6 (upper case) and EF BD 81..86 (lower case).
std::optional<std::string> fullWidthHexDigit(std::string_view rest)
{
    if (rest.size() < 3 || static_cast<unsigned char>(rest[0]) != 0xEF)
        return std::nullopt;
    const auto second = static_cast<unsigned char>(rest[1]);
    const auto third = static_cast<unsigned char>(rest[2]);
    if (second == 0xBC && third >= 0x90 && third <= 0x99)
        return std::string(rest.substr(0, 3));
    if (second == 0xBC && third >= 0xA1 && third <= 0xA6)
        return std::string{'\xEF', '\xBD', static_cast<char>(third - 0xA1 + 0x81)};
    if (second == 0xBD && third >= 0x81 && third <= 0x86)
        return std::string(rest.substr(0, 3));
    return std::nullopt;
}

std::size_t characterCount(std::string_view utf8)
{
    std::size_t count = 0;
    for (const char byte : utf8)
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

std::optional<UpdateError> validatePackage(const UpdatePlatform& package)
{
    if (!UpdateRules::isSecureAddress(package.url))
        return UpdateError::invalidFeed();
    if (characterCount(UpdateRules::normalizedHash(package.sha256)) != 64)
        return UpdateError::invalidManifest(checksumInvalid);
    const auto fileName = UpdateRules::safeFileName(package.fileName);
    if (const auto* error = std::get_if<UpdateError>(&fileName))
        return *error;
    return std::nullopt;
}

} // namespace

std::optional<std::string> UpdateRules::feedAddress(const ApplicationInformation& information)
{
    if (auto address = information.text(ApplicationInformation::feedKey))
        return address;
    return information.text(ApplicationInformation::earlierFeedKey);
}

bool UpdateRules::isSecureAddress(std::string_view address)
{
    // QUrl writes the scheme in lower case, so the case is checked on the
    // text as written.
    const QUrl url(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())), QUrl::StrictMode);
    return url.isValid() && address.starts_with("https:");
}

std::string UpdateRules::installedVersion(const ApplicationInformation& information)
{
    const auto text = information.text(ApplicationInformation::versionKey);
    const auto version = SemanticVersion::parse(text.value_or("0.0.0"));
    return version ? version->description() : "0.0.0";
}

std::optional<UpdateError> UpdateRules::validate(const UpdateManifest& manifest)
{
    if (manifest.schemaVersion != 1 || !SemanticVersion::parse(manifest.version)
        || std::holds_alternative<UpdateError>(safeFileName(manifest.version)))
        return UpdateError::invalidManifest(manifestVersionInvalid);
    for (const UpdatePlatform* package : {&manifest.platforms.windows, &manifest.platforms.macos}) {
        if (auto error = validatePackage(*package))
            return error;
    }
    if (manifest.platforms.linux)
        return validatePackage(*manifest.platforms.linux);
    return std::nullopt;
}

std::string UpdateRules::normalizedHash(std::string_view digest)
{
    std::string digits;
    for (std::size_t at = 0; at < digest.size(); ++at) {
        const char c = digest[at];
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) {
            digits += c;
        } else if (c >= 'A' && c <= 'F') {
            digits += static_cast<char>(c - 'A' + 'a');
        } else if (const auto wide = fullWidthHexDigit(digest.substr(at))) {
            digits += *wide;
            at += 2;
        }
    }
    return digits;
}

std::variant<std::string, UpdateError> UpdateRules::safeFileName(std::string_view name)
{
    // A name with no separator is its own last path component.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos
        || name.find('\0') != std::string_view::npos)
        return UpdateError::invalidManifest(fileNameInvalid);
    return std::string(name);
}

std::optional<UpdatePlatform> UpdateRules::offeredPackage(const UpdatePlatforms& platforms)
{
#if defined(Q_OS_MACOS)
    return platforms.macos;
#else
    return platforms.linux;
#endif
}

std::optional<AvailableUpdate> UpdateRules::availableUpdate(std::string_view installedVersion,
                                                            const UpdateManifest& manifest)
{
    const auto installed = SemanticVersion::parse(installedVersion);
    const auto offered = SemanticVersion::parse(manifest.version);
    const auto package = offeredPackage(manifest.platforms);
    if (!installed || !offered || !package || !(*installed < *offered))
        return std::nullopt;
    return AvailableUpdate{installed->description(), manifest, *package};
}
