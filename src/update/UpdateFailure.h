#pragma once

#include "update/UpdateError.h"

#include <QString>

#include <optional>

// Why a check or an installation failed: an UpdateError of this subsystem,
// or the error of the network, the manifest's decoding, the file system or
// a tool's launch, passed on with its own text.
struct UpdateFailure {
    enum class Source { update, decoding, network, fileSystem, process };

    Source source = Source::update;
    // Set exactly when the source is the update subsystem.
    std::optional<UpdateError> error;
    // What the user is shown.
    QString description;

    static UpdateFailure of(const UpdateError& error)
    {
        return {Source::update, error, QString::fromStdString(error.errorDescription())};
    }
    static UpdateFailure passedOn(Source source, const QString& description) { return {source, {}, description}; }

    bool operator==(const UpdateFailure&) const = default;
};
