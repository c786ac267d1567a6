#include "app/SingleInstance.h"
#include "controller/PerformanceController.h"
#include "LogRecorder.h"
#include "QuickDialog.h"
#include "ShellFixture.h"
#include "storage/PresetStore.h"
#include "TestWindow.h"
#include "WindowManagerStandIn.h"
#include "XBellListener.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using namespace Qt::Literals::StringLiterals;

// This process's standard input comes from `path` while the object lives.
class ScopedStandardInput {
public:
    explicit ScopedStandardInput(const char* path)
        : saved_(::dup(STDIN_FILENO))
    {
        const int replacement = ::open(path, O_RDONLY | O_CLOEXEC);
        EXPECT_EQ(::dup2(replacement, STDIN_FILENO), STDIN_FILENO);
        ::close(replacement);
    }
    ~ScopedStandardInput()
    {
        ::dup2(saved_, STDIN_FILENO);
        ::close(saved_);
    }
    ScopedStandardInput(const ScopedStandardInput&) = delete;
    ScopedStandardInput& operator=(const ScopedStandardInput&) = delete;

private:
    int saved_;
};

// A running TAVRO, listening as its executable does, and later starts of the
// real executable, with preset files given relative to the folder they are
// started in, or with a launcher's startup id.
class LaterStart : public ShellFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(start());
        ASSERT_FALSE(running_.handOverToRunningInstance({u"tavro"_s}));
        QObject::connect(&running_, &SingleInstance::argumentsReceived, &shell(),
                         &ApplicationShell::openHandedOver);
    }

    // The later start's exit code; its standard error in `errors`. A
    // launcher with startup notification gives it `startupId`; a shell may
    // give it a file on its standard input.
    int startLater(const QStringList& arguments, QByteArray& errors, const QString& startupId = {},
                   const QString& standardInput = {})
    {
        QProcess later;
        if (!standardInput.isEmpty())
            later.setStandardInputFile(standardInput);
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_RUNTIME_DIR"_s, runtime_.path());
        environment.remove(u"DESKTOP_STARTUP_ID"_s);
        if (!startupId.isEmpty())
            environment.insert(u"DESKTOP_STARTUP_ID"_s, startupId);
        later.setProcessEnvironment(environment);
        later.setWorkingDirectory(files_.path());
        later.start(QStringLiteral(TAVRO_EXECUTABLE), arguments);
        // The running TAVRO takes the hand-over on this thread's event loop.
        EXPECT_TRUE(QTest::qWaitFor([&] { return later.state() == QProcess::NotRunning; }, 20000));
        errors = later.readAllStandardError();
        return later.exitStatus() == QProcess::NormalExit ? later.exitCode() : -1;
    }

    QTemporaryDir files_;

private:
    QTemporaryDir runtime_;
    SingleInstance running_{runtime_.path() + u"/org.tavro.TAVRO.instance"_s};
};

TEST_F(LaterStart, LoadsItsPresetFileIntoTheRunningTAVROAndEnds)
{
    TAVROPreset bright{"3F2504E0-4F89-11D3-9A0C-0305E82C3301", "Bright", {}, false};
    bright.state.rootSemitone = 9;
    ASSERT_FALSE(PresetStore::write(bright, files_.filePath(u"Bright chords.tvp"_s)));

    QByteArray errors;
    EXPECT_EQ(startLater({u"Bright chords.tvp"_s}, errors), 0) << errors.constData();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shell().controller().presetLibrary()->selectedPresetID() == bright.id.c_str(); }));
    EXPECT_EQ(shell().controller().settings()->state().rootSemitone, 9);
    EXPECT_EQ(shell().controller().presetLibrary()->presetList().back(), bright);
}

// The later start tells its terminal, which a file manager does not show:
// the running window tells it too, with the alert sound.
TEST_F(LaterStart, TellsThatAFileCannotBeLoadedAndChangesNothing)
{
    TemporaryUserFolders::writeFile(files_.filePath(u"broken.tvp"_s), "{\"id\": ");
    const auto presetsBefore = shell().controller().presetLibrary()->presetList();
    const auto notices = [this] { return QuickDialog::openOver(window(), "QQuickMessageDialogImpl"); };
    XBellListener bell;
    for (const QString& file : {u"broken.tvp"_s, u"missing.tvp"_s}) {
        const QString path = files_.filePath(file);
        QByteArray errors;
        EXPECT_EQ(startLater({file}, errors), 1) << file.toStdString();
        EXPECT_TRUE(errors.startsWith("tavro: cannot load " + path.toUtf8())) << errors.constData();
        ASSERT_TRUE(QTest::qWaitFor([&] { return notices().size() == 1; })) << file.toStdString();
        EXPECT_EQ(notices()[0].value("text").toString(),
                  u"TAVRO could not load the preset file %1: %2"_s.arg(path, PresetStore::read(path).error->message));
        ASSERT_TRUE(notices()[0].clickButton(u"OK"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return notices().empty(); }));
    }
    EXPECT_EQ(bell.bellsHeard(), 2);
    EXPECT_EQ(shell().controller().presetLibrary()->presetList(), presetsBefore);
    EXPECT_EQ(shell().controller().presetLibrary()->selectedPresetID(), u"default"_s);
}

// The preset file a later start read from its standard input, named by a
// path that leads to the standard input of whoever opens it: the running
// TAVRO, started from a launcher with nothing there, cannot load it, and
// says so in its window, since the later start has ended.
TEST_F(LaterStart, ShowsWhyItCannotLoadTheFileItWasHandedOver)
{
    const QString preset = files_.filePath(u"Bright.tvp"_s);
    const TAVROPreset bright{"3F2504E0-4F89-11D3-9A0C-0305E82C3301", "Bright", {}, false};
    ASSERT_FALSE(PresetStore::write(bright, preset));
    const ScopedStandardInput nothing("/dev/null");
    const auto presetsBefore = shell().controller().presetLibrary()->presetList();

    const LogRecorder log;
    QByteArray errors;
    EXPECT_EQ(startLater({u"/dev/stdin"_s}, errors, {}, preset), 0) << errors.constData();
    const auto notices = [this] { return QuickDialog::openOver(window(), "QQuickMessageDialogImpl"); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !notices().empty(); }));
    ASSERT_EQ(notices().size(), 1u);
    EXPECT_EQ(log.warnings("tavro.storage"),
              QStringList{u"TAVRO could not load the preset file /dev/stdin: The preset is not a regular file."_s});
    EXPECT_EQ(notices()[0].value("text").toString(),
              u"TAVRO could not load the preset file /dev/stdin: The preset is not a regular file."_s);
    ASSERT_TRUE(notices()[0].clickButton(u"OK"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return notices().empty(); }));
    EXPECT_EQ(shell().controller().presetLibrary()->presetList(), presetsBefore);
}

// A launcher with startup notification, with the time of the user's click
// in its startup id: the running TAVRO ends the launcher's busy feedback for
// that id and asks the window manager to activate its window, as an
// application does, at the time of the click, which focus-stealing
// prevention lets through where the user has not typed elsewhere since.
TEST_F(LaterStart, EndsTheLaunchersStartupAndAsksForActivationAtTheTimeOfTheClick)
{
    WindowManagerStandIn windowManager;
    QByteArray errors;
    EXPECT_EQ(startLater({}, errors, u"tavro-test_TIME12345"_s), 0) << errors.constData();
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return !windowManager.startupMessages().empty() && !windowManager.activationRequests().empty();
    }));
    EXPECT_EQ(windowManager.startupMessages(), std::vector<std::string>{"remove: ID=tavro-test_TIME12345"});
    const WindowManagerStandIn::ActivationRequest fromApplication{static_cast<xcb_window_t>(window().winId()), 1,
                                                                  12345};
    EXPECT_EQ(windowManager.activationRequests(), std::vector{fromApplication});
}

struct FailedStartCase {
    const char* name;
    QStringList arguments;
    int exitCode;

    friend void PrintTo(const FailedStartCase& failed, std::ostream* out) { *out << failed.name; }
};

class FailedLaterStart : public LaterStart, public testing::WithParamInterface<FailedStartCase> {};

// A later start that ends with an error hands nothing over and shows no
// window, and still ends the launcher's busy feedback.
TEST_P(FailedLaterStart, EndsTheLaunchersStartup)
{
    WindowManagerStandIn windowManager;
    QByteArray errors;
    EXPECT_EQ(startLater(GetParam().arguments, errors, u"tavro-test_TIME54321"_s), GetParam().exitCode)
        << errors.constData();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !windowManager.startupMessages().empty(); }));
    EXPECT_EQ(windowManager.startupMessages(), std::vector<std::string>{"remove: ID=tavro-test_TIME54321"});
}

INSTANTIATE_TEST_SUITE_P(Table, FailedLaterStart,
                         testing::Values(FailedStartCase{"preset_file_missing", {u"missing.tvp"_s}, 1},
                                         FailedStartCase{"unknown_option", {u"--no-such-option"_s}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a window manager nobody would carry out the request: TAVRO's
// window takes the keyboard itself, as after a start without a startup id.
TEST_F(LaterStart, TakesTheKeyboardItselfWhereNoWindowManagerTakesRequests)
{
    TestWindow elsewhere;
    ASSERT_TRUE(elsewhere.activate());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window().isActive(); }));
    QByteArray errors;
    EXPECT_EQ(startLater({}, errors, u"tavro-test_TIME12345"_s), 0) << errors.constData();
    EXPECT_TRUE(QTest::qWaitFor([this] { return window().isActive(); }));
}

} // namespace
