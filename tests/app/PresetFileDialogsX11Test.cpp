#include "PresetFileDialogs.h"
#include "PresetStore.h"
#include "WindowResources.h"

#include <QDir>
#include <QQmlEngine>
#include <QWindow>

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace Qt::Literals::StringLiterals;

// Qt draws its own dialogs only in a Qt Quick window; one that cannot be
// shown, over another window or without a module it needs, answers as
// cancelled instead of leaving the controller waiting.
TEST(UnshownPresetDialog, ChoosesNothingInsteadOfWaiting)
{
    QQmlEngine engine;
    WindowResources::install(engine);
    QWindow plainWindow;
    PresetFileDialogs dialogs(engine, plainWindow);
    const PresetFilePanel panel{PresetFilePanel::Kind::open, u"Load TAVRO Preset"_s, u"Load"_s, QDir::tempPath(),
                                PresetStore::fileType().nameFilter, {}};
    EXPECT_EQ(dialogs.choosePath(panel), std::nullopt);
}

} // namespace
