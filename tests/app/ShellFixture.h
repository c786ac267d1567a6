#pragma once

#include "app/ApplicationShell.h"
#include "storage/PreferenceStore.h"
#include "TemporaryUserFolders.h"
#include "update/UpdateServiceSettings.h"

#include <gtest/gtest.h>

#include <memory>

// TAVRO started as its executable starts it, on the X display and over
// fresh user folders, by a user who has seen the tour: the shell with its
// window and controller, after whatever an earlier run left in the
// preferences.
class ShellFixture : public testing::Test {
protected:
    ShellFixture();

    // The store the shell reads when it starts.
    PreferenceStore& storedPreferences() { return preferences_; }
    // Starts TAVRO, ending the one started before; false when its window
    // could not be made. Its update checks go to the feed of `updates`, by
    // default one on loopback where no server listens.
    [[nodiscard]] bool start(UpdateServiceSettings updates = nowhere());
    static UpdateServiceSettings nowhere();

    ApplicationShell& shell() { return *shell_; }
    QQuickWindow& window() { return *shell_->window(); }

private:
    TemporaryUserFolders folders_;
    PreferenceStore preferences_;
    std::unique_ptr<ApplicationShell> shell_;
};
