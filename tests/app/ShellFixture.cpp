#include "ShellFixture.h"

#include "PreferenceKeys.h"

#include <QtQml/qqmlextensionplugin.h>

// The window's QML module, linked in as the executable links it.
Q_IMPORT_QML_PLUGIN(TAVROPlugin)

ShellFixture::ShellFixture()
{
    // The tour would open a window of its own over TAVRO's.
    preferences_.setBool(PreferenceKeys::tutorialCompleted.name, true);
}

bool ShellFixture::start()
{
    shell_.reset();
    shell_ = std::make_unique<ApplicationShell>();
    return shell_->launch();
}
