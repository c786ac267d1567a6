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
        // The build was given no feed address: nothing is asked of any host.
        noFeed,
        // The feed or the package moved from https to an address that is not.
        insecureRedirect,
    };

    Case kind = Case::invalidFeed;
    // The text of invalidManifest and commandFailed; empty for the others.
    std::string message;

    static UpdateError invalidManifest(std::string message) { return {Case::invalidManifest, std::move(message)}; }
    static UpdateError commandFailed(std::string message) { return {Case::commandFailed, std::move(message)}; }
    static UpdateError invalidFeed() { return {Case::invalidFeed, {}}; }
    static UpdateError integrityCheckFailed() { return {Case::integrityCheckFailed, {}}; }
    static UpdateError invalidApplication() { return {Case::invalidApplication, {}}; }
    static UpdateError noFeed() { return {Case::noFeed, {}}; }
    static UpdateError insecureRedirect() { return {Case::insecureRedirect, {}}; }

    std::string errorDescription() const;

    bool operator==(const UpdateError&) const = default;
};
