#pragma once

#include <string>

// The errors of the update subsystem; errorDescription() is what the user
// is shown.
struct UpdateError {
    enum class Case {
        invalidManifest,
        commandFailed,
        invalidFeed,
        integrityCheckFailed,
        invalidApplication,
    };

    Case kind = Case::invalidFeed;
    // The text of invalidManifest and commandFailed; empty for the others.
    std::string message;

    static UpdateError invalidManifest(std::string message) { return {Case::invalidManifest, std::move(message)}; }
    static UpdateError commandFailed(std::string message) { return {Case::commandFailed, std::move(message)}; }
    static UpdateError invalidFeed() { return {Case::invalidFeed, {}}; }
    static UpdateError integrityCheckFailed() { return {Case::integrityCheckFailed, {}}; }
    static UpdateError invalidApplication() { return {Case::invalidApplication, {}}; }

    std::string errorDescription() const;

    bool operator==(const UpdateError&) const = default;
};
