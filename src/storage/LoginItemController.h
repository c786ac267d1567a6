#pragma once

#include "storage/PreferenceStore.h"

#include <QString>

#include <optional>

// The state of the application's autostart entry, with the values the window
// has always stored and compared.
enum class LoginItemStatus {
    // No entry.
    notRegistered = 0,
    // An entry that starts this executable.
    enabled = 1,
    // An entry the user switched off in the desktop's startup settings.
    requiresApproval = 2,
    // An entry whose program no longer exists, or is another program.
    notFound = 3,
};

struct LoginItemError {
    enum class Code { cannotRegister, cannotUnregister };

    Code code;
    QString message;

    bool operator==(const LoginItemError&) const = default;
};

// Starts the application at login through an XDG autostart entry,
// $XDG_CONFIG_HOME/autostart/<application id>.desktop, and records the choice
// in the preferences.
class LoginItemController {
public:
    LoginItemController() = delete;

    static QString entryPath();
    static LoginItemStatus status();
    // Writes an entry that starts this executable, replacing any other.
    static std::optional<LoginItemError> registerApplication();
    static std::optional<LoginItemError> unregisterApplication();

    // Registers or unregisters as needed and returns whether that was done.
    // On success the choice is stored, and switching on also records the
    // current boot so that no start before the next system start opens
    // minimised; on failure the stored choice follows the real state.
    static bool setEnabled(PreferenceStore& store, bool enabled);
};
