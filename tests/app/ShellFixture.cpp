#include "ShellFixture.h"

#include "storage/PreferenceKeys.h"

#include <QtQml/qqmlextensionplugin.h>

// The window's QML module, linked in as the executable links it.
Q_IMPORT_QML_PLUGIN(TAVROPlugin)

ShellFixture::ShellFixture()
{
    // The tour would open over TAVRO's window and take its keys.
    preferences_.setBool(PreferenceKeys::tutorialCompleted.name, true);
}

UpdateServiceSettings ShellFixture::nowhere()
{
    UpdateServiceSettings settings;
    // Port 9 (discard) on loopback: refused at once, and nothing leaves the
    // machine.
    settings.information =
        ApplicationInformation::fromJson(R"({"version": "1.2.0", "TAVROUpdateFeedURL": "https://127.0.0.1:9/latest.json"})");
    return settings;
}

bool ShellFixture::start(UpdateServiceSettings updates)
{
    shell_.reset();
    shell_ = std::make_unique<ApplicationShell>(MidiBackendFactory::forcedByEnvironment(), std::move(updates));
    return shell_->launch();
}
