#include "storage/LoginItemController.h"

#include "LogRecorder.h"
#include "storage/AppPreferences.h"
#include "TemporaryUserFolders.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr auto launchAtLogin = "TAVRO.LaunchAtLogin.v1"_L1;
constexpr auto lastMinimizedBootID = "TAVRO.LastMinimizedBootID.v1"_L1;

// An entry as the desktop's startup settings might leave it; "%EXE%" stands
// for this executable.
QByteArray entry(const char* lines)
{
    return QString::fromUtf8(lines).replace(u"%EXE%"_s, QCoreApplication::applicationFilePath()).toUtf8();
}

const char* const enabledEntry = "[Desktop Entry]\nType=Application\nExec=%EXE%\n# kept as it is\n";
const char* const switchedOffEntry = "[Desktop Entry]\nType=Application\nExec=%EXE%\nHidden=true\n";
const char* const missingProgramEntry = "[Desktop Entry]\nType=Application\nExec=/nonexistent/tavro\n";

struct StatusCase {
    const char* name;
    const char* entry;
    LoginItemStatus status;
};

class LoginItemStatusOfEntry : public testing::TestWithParam<StatusCase> {
protected:
    TemporaryUserFolders folders;
};

TEST_P(LoginItemStatusOfEntry, FollowsTheAutostartEntry)
{
    if (GetParam().entry)
        TemporaryUserFolders::writeFile(LoginItemController::entryPath(), entry(GetParam().entry));
    EXPECT_EQ(LoginItemController::status(), GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LoginItemStatusOfEntry,
    testing::Values(StatusCase{"NoEntry", nullptr, LoginItemStatus::notRegistered},
                    StatusCase{"StartsThisExecutable", enabledEntry, LoginItemStatus::enabled},
                    StatusCase{"QuotedWithArguments", "[Desktop Entry]\nExec=\"%EXE%\" --quiet\n",
                               LoginItemStatus::enabled},
                    StatusCase{"Hidden", switchedOffEntry, LoginItemStatus::requiresApproval},
                    StatusCase{"SwitchedOffInGnome", "[Desktop Entry]\nExec=%EXE%\nX-GNOME-Autostart-enabled=false\n",
                               LoginItemStatus::requiresApproval},
                    StatusCase{"ProgramGone", missingProgramEntry, LoginItemStatus::notFound},
                    StatusCase{"AnotherProgram", "[Desktop Entry]\nExec=sh -c true\n", LoginItemStatus::notFound},
                    StatusCase{"NoProgram", "[Desktop Entry]\nName=TAVRO\n", LoginItemStatus::notFound}),
    [](const testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

TEST(LoginItem, EntryIsNamedAfterTheApplicationInTheAutostartFolder)
{
    TemporaryUserFolders folders;
    EXPECT_EQ(LoginItemController::entryPath(), folders.config() + u"/autostart/org.tavro.TAVRO.desktop"_s);
}

struct SwitchCase {
    const char* name;
    const char* entryBefore;
    bool enabled;
    LoginItemStatus statusAfter;
    // The entry is left byte for byte as it was: the desktop was not asked.
    bool entryUntouched;
};

class SwitchingLaunchAtLogin : public testing::TestWithParam<SwitchCase> {
protected:
    TemporaryUserFolders folders;
};

TEST_P(SwitchingLaunchAtLogin, ChangesTheEntryOnlyWhenNeededAndStoresTheChoice)
{
    const QString path = LoginItemController::entryPath();
    if (GetParam().entryBefore)
        TemporaryUserFolders::writeFile(path, entry(GetParam().entryBefore));
    PreferenceStore store;
    store.setBool(launchAtLogin, !GetParam().enabled);

    EXPECT_TRUE(LoginItemController::setEnabled(store, GetParam().enabled));

    EXPECT_EQ(LoginItemController::status(), GetParam().statusAfter);
    if (GetParam().entryUntouched && GetParam().entryBefore) {
        EXPECT_EQ(TemporaryUserFolders::readFile(path), entry(GetParam().entryBefore));
    }
    EXPECT_EQ(store.string(launchAtLogin), GetParam().enabled ? u"true"_s : u"false"_s);
    if (GetParam().enabled) {
        EXPECT_EQ(store.string(lastMinimizedBootID), AppPreferences::currentBootIdentifier());
    } else {
        EXPECT_FALSE(store.contains(lastMinimizedBootID));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SwitchingLaunchAtLogin,
    testing::Values(SwitchCase{"OnWhenNotRegistered", nullptr, true, LoginItemStatus::enabled, false},
                    SwitchCase{"OnWhenAlreadyEnabled", enabledEntry, true, LoginItemStatus::enabled, true},
                    SwitchCase{"OnWhenSwitchedOff", switchedOffEntry, true, LoginItemStatus::enabled, false},
                    SwitchCase{"OnWhenProgramGone", missingProgramEntry, true, LoginItemStatus::enabled, false},
                    SwitchCase{"OffWhenNotRegistered", nullptr, false, LoginItemStatus::notRegistered, true},
                    SwitchCase{"OffWhenEnabled", enabledEntry, false, LoginItemStatus::notRegistered, false},
                    SwitchCase{"OffWhenSwitchedOff", switchedOffEntry, false, LoginItemStatus::notRegistered, false},
                    SwitchCase{"OffWhenProgramGone", missingProgramEntry, false, LoginItemStatus::notRegistered,
                               false}),
    [](const testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

TEST(LoginItem, ARefusedRegistrationStoresTheRealState)
{
    TemporaryUserFolders folders;
    // A file where the autostart folder belongs: no entry can be written.
    TemporaryUserFolders::writeFile(folders.config() + u"/autostart"_s, "");
    PreferenceStore store;
    store.setBool(launchAtLogin, true);

    const auto error = LoginItemController::registerApplication();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->code, LoginItemError::Code::cannotRegister);

    const LogRecorder log;
    EXPECT_FALSE(LoginItemController::setEnabled(store, true));
    EXPECT_EQ(store.string(launchAtLogin), u"false"_s);
    EXPECT_FALSE(store.contains(lastMinimizedBootID));
    // The switch only shows the real state; the log says why.
    const QStringList warnings = log.warnings("tavro.storage");
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(error->message)) << warnings[0].toStdString();
}

} // namespace
