#pragma once

#include "update/UpdateManifest.h"

#include <string>

// A release newer than the one installed, with the package offered on this
// system.
struct AvailableUpdate {
    // The installed version's text form.
    std::string installedVersion;
    UpdateManifest manifest;
    UpdatePlatform package;

    bool operator==(const AvailableUpdate&) const = default;
};
