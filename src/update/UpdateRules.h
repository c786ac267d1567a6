#pragma once

#include "update/ApplicationInformation.h"
#include "update/AvailableUpdate.h"
#include "update/UpdateError.h"
#include "update/UpdateManifest.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The decisions about a feed that need neither the network nor files: which
// address to fetch, whether a manifest may be acted on, and whether it
// offers anything to the installed version.
class UpdateRules {
public:
    UpdateRules() = delete;

    // The first feed key that holds text; nothing when neither does, for a
    // build given no feed has none (there is no built-in address, so that no
    // build asks a host its makers do not run). An empty text is taken, and
    // then refused as no secure address.
    static std::optional<std::string> feedAddress(const ApplicationInformation& information);
    // A URL whose scheme is written exactly "https".
    static bool isSecureAddress(std::string_view address);

    // The installed version's text form; "0.0.0" when the information holds
    // no version text or one that does not parse.
    static std::string installedVersion(const ApplicationInformation& information);

    // Nothing when the manifest may be acted on; else the first failure, in
    // the order of the manifest's members. Every package is checked, so a
    // malformed package of another system is refused here too.
    static std::optional<UpdateError> validate(const UpdateManifest& manifest);
    // Only the hexadecimal digits, half- or full-width, in lower case.
    static std::string normalizedHash(std::string_view digest);
    static std::variant<std::string, UpdateError> safeFileName(std::string_view name);

    // The package of the system this build runs on.
    static std::optional<UpdatePlatform> offeredPackage(const UpdatePlatforms& platforms);
    // An update exactly when the manifest's version orders after the
    // installed one and it offers a package for this system.
    static std::optional<AvailableUpdate> availableUpdate(std::string_view installedVersion,
                                                          const UpdateManifest& manifest);
};
