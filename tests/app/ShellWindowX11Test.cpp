#include "controller/PerformanceController.h"
#include "QuickDialog.h"
#include "ShellFixture.h"
#include "SmallFilesystem.h"
#include "storage/AppPreferences.h"
#include "storage/PreferenceKeys.h"
#include "storage/PresetStore.h"
#include "WindowManagerHints.h"
#include "XBellListener.h"
#include "XTestKeyboard.h"

#include <QDir>
#include <QGuiApplication>
#include <QTest>

#include <algorithm>

namespace {

using namespace Qt::Literals::StringLiterals;

enum class LastMinimisedStart { earlierBoot, thisBoot };

struct StartCase {
    const char* name;
    bool launchAtLogin;
    LastMinimisedStart lastMinimised;
    bool opensMinimised;
};

class WindowStart : public ShellFixture, public testing::WithParamInterface<StartCase> {};

// Minimised asks the window manager to map the window as an icon; in front
// it gets the keyboard, which Xvfb gives without a window manager.
TEST_P(WindowStart, OpensMinimisedOnlyForTheFirstStartAfterALogin)
{
    const StartCase& startCase = GetParam();
    const QString earlierBoot = QStringLiteral("1");
    storedPreferences().setBool(PreferenceKeys::launchAtLogin.name, startCase.launchAtLogin);
    storedPreferences().setString(PreferenceKeys::lastMinimizedBootID.name,
                                  startCase.lastMinimised == LastMinimisedStart::thisBoot
                                      ? AppPreferences::currentBootIdentifier()
                                      : earlierBoot);
    ASSERT_TRUE(start());

    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(window().visibility(), startCase.opensMinimised ? QWindow::Minimized : QWindow::Windowed);
    EXPECT_EQ(WindowManagerHints::startsIconic(window()), startCase.opensMinimised);
    if (!startCase.opensMinimised) {
        EXPECT_TRUE(QTest::qWaitFor([this] { return window().isActive(); }));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, WindowStart,
    testing::Values(StartCase{"first_start_after_a_login", true, LastMinimisedStart::earlierBoot, true},
                    StartCase{"started_again_after_a_login", true, LastMinimisedStart::thisBoot, false},
                    StartCase{"launch_at_login_off", false, LastMinimisedStart::earlierBoot, false}),
    [](const auto& info) { return std::string(info.param.name); });

class ProblemNotice : public ShellFixture {
protected:
    std::vector<QuickDialog> notices() { return QuickDialog::openOver(window(), "QQuickMessageDialogImpl"); }

    // Qt opens the notice once the window has handled its showing.
    void closeNoticeWithOK(const QString& text)
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !notices().empty(); }));
        const auto shown = notices();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].value("text").toString(), text);
        ASSERT_TRUE(shown[0].clickButton(u"OK"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown[0].isClosed(); }));
    }

    void expectOneNoticeClosedWithOK(const QString& text)
    {
        closeNoticeWithOK(text);
        EXPECT_TRUE(QTest::qWaitFor([this] { return notices().empty(); }));
    }
};

TEST_F(ProblemNotice, TellsOnceThatTheStoredPresetsCouldNotBeRead)
{
    storedPreferences().setData(PreferenceKeys::customPresets.name, R"([{"id": 1}])");
    ASSERT_TRUE(start());
    const QString problem = shell().controller().presetLibrary()->presetsProblem();
    ASSERT_TRUE(problem.startsWith("Some saved presets could not be read.")) << problem.toStdString();

    expectOneNoticeClosedWithOK(problem);
    EXPECT_TRUE(shell().controller().presetLibrary()->presetsProblem().isEmpty());

    // The list is still unreadable, but its copy was kept at the first start.
    ASSERT_TRUE(start());
    EXPECT_TRUE(shell().controller().presetLibrary()->presetsProblem().isEmpty());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    ASSERT_TRUE(QuickDialog::waitForFrame(window()));
    EXPECT_TRUE(notices().empty());
}

TEST_F(ProblemNotice, TellsOnceThatTheSettingsCouldNotBeSaved)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    {
        // Smaller than any settings file, so every write fails.
        const FileSizeLimit limit(16);
        shell().controller().keyInputs()->globalPlayHotkey()->setRecorded(u"k"_s, 40, {});
        shell().controller().keyInputs()->globalPlayHotkey()->setRecorded(u"j"_s, 38, {});
    }
    const QString problem = shell().controller().preferencesProblem();
    ASSERT_TRUE(problem.startsWith("TAVRO could not save its settings in ")) << problem.toStdString();
    expectOneNoticeClosedWithOK(problem);
    EXPECT_TRUE(shell().controller().preferencesProblem().isEmpty());
}

// A save that fails again after one that worked is told again, also while
// the notice of the first failure is still open.
TEST_F(ProblemNotice, TellsEachFailureThatFollowsASuccess)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    auto& hotkey = *shell().controller().keyInputs()->globalPlayHotkey();
    const auto failingSave = [&](const QString& key, int code) {
        const FileSizeLimit limit(16);
        hotkey.setRecorded(key, code, {});
    };
    failingSave(u"k"_s, 40);
    const QString problem = shell().controller().preferencesProblem();
    ASSERT_TRUE(problem.startsWith("TAVRO could not save its settings in ")) << problem.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([this] { return notices().size() == 1; }));

    hotkey.setRecorded(u"j"_s, 38, {});
    failingSave(u"l"_s, 37);
    closeNoticeWithOK(problem);
    expectOneNoticeClosedWithOK(problem);
    EXPECT_TRUE(shell().controller().preferencesProblem().isEmpty());
}

// A preset file the first start was given, from the file manager or the
// command line, that cannot be loaded: the window says which and why, with
// the alert sound, and stays as it was.
TEST_F(ProblemNotice, TellsWhyThePresetFileOfTheStartCannotBeLoaded)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    const QString broken = QDir::home().filePath(u"Broken.tvp"_s);
    TemporaryUserFolders::writeFile(broken, "{\"id\": ");
    CommandLine commandLine;
    ASSERT_TRUE(commandLine.parse({u"tavro"_s, broken}));
    XBellListener bell;

    shell().open(commandLine.request(QDir::homePath()));
    expectOneNoticeClosedWithOK(u"TAVRO could not load the preset file %1: %2"_s.arg(
        broken, PresetStore::read(broken).error->message));
    EXPECT_EQ(bell.bellsHeard(), 1);
    EXPECT_EQ(shell().controller().presetLibrary()->selectedPresetID(), u"default"_s);
}

// The player drags the Velocity slider through several values, from press
// to release: Ctrl+Z takes the whole drag back in one step, Ctrl+Shift+Z
// brings it again, and a key played meanwhile is no step.
class SettingsHistoryInTheWindow : public ShellFixture {};

TEST_F(SettingsHistoryInTheWindow, ASliderDragIsOneStepOfCtrlZ)
{
    ASSERT_TRUE(start());
    QQuickWindow& window = this->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* control = window.findChild<QQuickItem*>(u"velocityControl"_s);
    ASSERT_TRUE(control);
    const QList<QQuickItem*> sliders = control->findChildren<QQuickItem*>();
    const auto slider = std::find_if(sliders.begin(), sliders.end(),
                                     [](const QQuickItem* item) { return item->property("usableWidth").isValid(); });
    ASSERT_NE(slider, sliders.end());
    const auto at = [&](double fraction) {
        return (*slider)->mapToScene(QPointF((*slider)->width() * fraction, (*slider)->height() / 2)).toPoint();
    };
    PerformanceSettings& settings = *shell().controller().settings();
    const int before = settings.velocity();

    QTest::mousePress(&window, Qt::LeftButton, {}, at(0.2));
    for (const double fraction : {0.3, 0.4, 0.5})
        QTest::mouseMove(&window, at(fraction));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, at(0.5));
    const int dragged = settings.velocity();
    ASSERT_NE(dragged, before);
    QTest::keyClick(&window, Qt::Key_A);

    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(settings.velocity(), before);
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(settings.velocity(), dragged);
}

class FirstStartTour : public ShellFixture {
protected:
    FirstStartTour() { storedPreferences().setBool(PreferenceKeys::tutorialCompleted.name, false); }

    // The tour's popup, once it is open in the window; none before.
    QObject* openTour()
    {
        auto* tour = window().findChild<QObject*>(u"tutorialPopup"_s);
        auto* popup = tour ? tour->property("popup").value<QObject*>() : nullptr;
        return popup && popup->property("opened").toBool() ? popup : nullptr;
    }

    static int visibleWindows()
    {
        const auto windows = QGuiApplication::topLevelWindows();
        return static_cast<int>(std::ranges::count_if(windows, [](const QWindow* shown) { return shown->isVisible(); }));
    }
};

// The sheet is drawn in TAVRO's one window, not in a window of its own
// that the window manager would place, and Escape typed on the keyboard
// skips it.
TEST_F(FirstStartTour, OpensInTheMiddleOfTheWindowAndEscapeSkipsIt)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(QTest::qWaitFor([this] { return openTour() != nullptr; }));
    ASSERT_TRUE(QuickDialog::waitForFrame(window()));
    EXPECT_EQ(visibleWindows(), 1);
    const auto* sheet = openTour()->property("background").value<QQuickItem*>();
    ASSERT_TRUE(sheet);
    const QRectF area = sheet->mapRectToScene(sheet->boundingRect());
    EXPECT_NEAR(area.center().x(), window().width() / 2.0, 1.0);
    EXPECT_NEAR(area.center().y(), window().height() / 2.0, 1.0);
    EXPECT_TRUE(QRectF(QPointF(), window().size()).contains(area));

    ASSERT_TRUE(QTest::qWaitFor([this] { return window().isActive(); }));
    XTestKeyboard().type(XTestKeyboard::escape);
    EXPECT_TRUE(QTest::qWaitFor([this] { return openTour() == nullptr; }));
    EXPECT_TRUE(AppPreferences::isTutorialCompleted(PreferenceStore()));
}

} // namespace
