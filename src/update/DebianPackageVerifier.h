#pragma once

#include "update/UpdateFailure.h"
#include "update/UpdateServiceSettings.h"

#include <QString>

#include <optional>

// Checks that a downloaded Debian package is the expected TAVRO release and
// carries a signature that a debsig policy accepts. Nothing is installed and
// no maintainer script runs: only the control data is unpacked, into a
// temporary folder that is removed whatever happens. Blocks while the tools
// run.
class DebianPackageVerifier {
public:
    DebianPackageVerifier() = delete;

    static std::optional<UpdateFailure> verify(const QString& package, const QString& expectedVersion,
                                               const UpdateServiceSettings& settings);

private:
    static std::optional<UpdateFailure> verifyIn(const QString& folder, const QString& package,
                                                 const QString& expectedVersion,
                                                 const UpdateServiceSettings& settings);
};
