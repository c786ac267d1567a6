#include "input/GlobalKeyboardController.h"
#include "input/KeyboardEventMonitor.h"
#include "input/x11/X11KeyboardHook.h"
#include "TestWindow.h"
#include "XKeyRecorder.h"
#include "XTestKeyboard.h"

#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Keys = XTestKeyboard;
using Log = std::vector<std::string>;

// The real X11 hook, counting the auto-repeats it reports.
class RepeatCountingHook : public GlobalKeyboardHook {
public:
    explicit RepeatCountingHook(int& repeats)
        : repeats_(repeats)
    {
    }

    std::optional<Error> start(EventHandler handler) override
    {
        return hook_.start([this, handler = std::move(handler)](const KeyEvent& event) {
            if (event.isAutoRepeat)
                ++repeats_;
            handler(event);
        });
    }
    void stop() override { hook_.stop(); }
    bool isRunning() const override { return hook_.isRunning(); }
    std::optional<Error> capture(const std::set<KeyCombination>& combinations) override
    {
        return hook_.capture(combinations);
    }

private:
    X11KeyboardHook hook_;
    int& repeats_;
};

// This application's window with its key capture, wired as the controller
// wires it, the Global Play controller on the real X11 hook, and another
// application in front.
class GlobalPlayX11 : public testing::Test {
protected:
    GlobalPlayX11()
        : globalPlay(std::make_unique<RepeatCountingHook>(repeats))
    {
        monitor.onKeyDown = [this](const QString& key) { log.push_back("window down " + key.toStdString()); };
        monitor.onKeyUp = [this](const QString& key) { log.push_back("window up " + key.toStdString()); };
        monitor.onHotkey = [this] { globalPlay.setEnabled(!globalPlay.isEnabled()); };
        monitor.setLayoutKind(KeyboardLayoutKind::qwerty);
        monitor.setWindow(testWindow.window());
        globalPlay.onKeyDown = [this](const QString& key) { log.push_back("global down " + key.toStdString()); };
        globalPlay.onKeyUp = [this](const QString& key) { log.push_back("global up " + key.toStdString()); };
        globalPlay.onPanic = [this] { log.push_back("panic"); };
        globalPlay.setLayoutKind(KeyboardLayoutKind::qwerty);
    }

    void SetUp() override
    {
        ASSERT_TRUE(testWindow.activate());
        globalPlay.start();
        ASSERT_EQ(globalPlay.statusText(), GlobalKeyboardController::readyText);
    }

    // Brings the other application to the front; this one then takes its keys.
    bool switchToOtherApplication()
    {
        otherApplication.takeFocus();
        return QTest::qWaitFor(
            [] { return QGuiApplication::applicationState() != Qt::ApplicationActive; });
    }

    // Return is never taken: once the other application has it, every key
    // typed before it has gone where it goes.
    bool otherApplicationSettled()
    {
        keyboard.type(Keys::returnKey);
        return QTest::qWaitFor([this] { return otherApplication.hasReceived({false, Keys::returnKey}); });
    }

    bool received(std::uint8_t key) { return otherApplication.hasReceived({true, key}); }

    bool waitForLog(const Log& expected)
    {
        return QTest::qWaitFor([&] { return log.size() >= expected.size(); }) && log == expected;
    }

    TestWindow testWindow;
    KeyboardEventMonitor monitor;
    int repeats = 0;
    GlobalKeyboardController globalPlay;
    XKeyRecorder otherApplication;
    Keys keyboard;
    Log log;
};

TEST_F(GlobalPlayX11, OffPlayingKeysReachTheOtherApplicationAndTheHotkeySwitchesOnUnseen)
{
    ASSERT_TRUE(switchToOtherApplication());
    keyboard.type(Keys::q);
    keyboard.type(Keys::grave);
    ASSERT_TRUE(QTest::qWaitFor([this] { return globalPlay.isEnabled(); }));
    EXPECT_EQ(globalPlay.statusText(), GlobalKeyboardController::onText);
    ASSERT_TRUE(otherApplicationSettled());
    EXPECT_TRUE(received(Keys::q));
    EXPECT_FALSE(received(Keys::grave));
    EXPECT_EQ(log, Log{});
}

struct GlobalKeyCase {
    const char* name;
    std::function<void(Keys&)> keys;
    Log played;
};

class GlobalPlayOn : public GlobalPlayX11, public testing::WithParamInterface<GlobalKeyCase> { };

TEST_P(GlobalPlayOn, PlayingKeysArePlayedAndNeverReachTheOtherApplication)
{
    globalPlay.setEnabled(true);
    ASSERT_TRUE(switchToOtherApplication());
    GetParam().keys(keyboard);
    EXPECT_TRUE(waitForLog(GetParam().played)) << testing::PrintToString(log);
    ASSERT_TRUE(otherApplicationSettled());
    EXPECT_FALSE(received(Keys::q));
    EXPECT_FALSE(received(Keys::a));
}

INSTANTIATE_TEST_SUITE_P(
    Table, GlobalPlayOn,
    testing::Values(
        GlobalKeyCase{"key", [](Keys& k) { k.type(Keys::q); }, {"global down q", "global up q"}},
        GlobalKeyCase{"shift_and_key", [](Keys& k) { k.type(Keys::q, {Keys::shift}); },
                      {"global down q", "global up q"}},
        GlobalKeyCase{"with_caps_lock",
                      [](Keys& k) {
                          k.type(Keys::capsLock);
                          k.type(Keys::q);
                          k.type(Keys::capsLock);
                      },
                      {"global down q", "global up q"}},
        GlobalKeyCase{"with_num_lock",
                      [](Keys& k) {
                          k.type(Keys::numLock);
                          k.type(Keys::a, {Keys::shift});
                          k.type(Keys::numLock);
                      },
                      {"global down a", "global up a"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlobalPlayX11, HeldKeyPlaysOnceWhileTheServerRepeatsIt)
{
    globalPlay.setEnabled(true);
    ASSERT_TRUE(switchToOtherApplication());
    keyboard.press(Keys::q);
    ASSERT_TRUE(QTest::qWaitFor([this] { return repeats >= 2; }));
    keyboard.release(Keys::q);
    EXPECT_TRUE(waitForLog({"global down q", "global up q"})) << testing::PrintToString(log);
}

// The grab that the first key starts ends with its release; the second key's
// release must still come here.
TEST_F(GlobalPlayX11, LegatoKeysAreBothReleased)
{
    globalPlay.setEnabled(true);
    ASSERT_TRUE(switchToOtherApplication());
    keyboard.press(Keys::q);
    ASSERT_TRUE(waitForLog({"global down q"}));
    keyboard.press(Keys::a);
    ASSERT_TRUE(waitForLog({"global down q", "global down a"}));
    keyboard.release(Keys::q);
    ASSERT_TRUE(waitForLog({"global down q", "global down a", "global up q"}));
    keyboard.release(Keys::a);
    EXPECT_TRUE(waitForLog({"global down q", "global down a", "global up q", "global up a"}))
        << testing::PrintToString(log);
    ASSERT_TRUE(otherApplicationSettled());
    EXPECT_FALSE(received(Keys::a));
}

TEST_F(GlobalPlayX11, OnShortcutsAndKeysOutsideThePlayingAreaReachTheOtherApplication)
{
    globalPlay.setEnabled(true);
    ASSERT_TRUE(switchToOtherApplication());
    keyboard.type(Keys::s, {Keys::control});
    keyboard.type(Keys::space, {Keys::control});
    keyboard.type(Keys::f5);
    ASSERT_TRUE(otherApplicationSettled());
    EXPECT_TRUE(received(Keys::s));
    EXPECT_TRUE(received(Keys::space));
    EXPECT_TRUE(received(Keys::f5));
    EXPECT_EQ(log, Log{});
}

// Space, an arrow and a page key play as the keys beside the notes, Shift
// with them too, and never reach the application in front.
TEST_F(GlobalPlayX11, OnTheControlKeysAreTakenFromTheOtherApplication)
{
    globalPlay.setEnabled(true);
    ASSERT_TRUE(switchToOtherApplication());
    keyboard.type(Keys::space);
    keyboard.type(Keys::left, {Keys::shift});
    keyboard.type(Keys::pageDown);
    EXPECT_TRUE(waitForLog({"global down  ", "global up  ", "global down \u21e7\u2190", "global up \u21e7\u2190",
                            "global down \u21df", "global up \u21df"}))
        << testing::PrintToString(log);
    ASSERT_TRUE(otherApplicationSettled());
    EXPECT_FALSE(received(Keys::space));
    EXPECT_FALSE(received(Keys::left));
    EXPECT_FALSE(received(Keys::pageDown));
}

TEST_F(GlobalPlayX11, HotkeyInTheOtherApplicationSwitchesOffWithAPanic)
{
    globalPlay.setEnabled(true);
    ASSERT_TRUE(switchToOtherApplication());
    keyboard.type(Keys::grave);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !globalPlay.isEnabled(); }));
    keyboard.type(Keys::q);
    ASSERT_TRUE(otherApplicationSettled());
    EXPECT_TRUE(received(Keys::q));
    EXPECT_EQ(log, Log{"panic"});
}

TEST_F(GlobalPlayX11, WhileThisApplicationIsActiveItsWindowPlaysAndToggles)
{
    globalPlay.setEnabled(true);
    keyboard.type(Keys::q);
    EXPECT_TRUE(waitForLog({"window down q", "window up q"})) << testing::PrintToString(log);
    keyboard.type(Keys::grave);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !globalPlay.isEnabled(); }));
}

TEST_F(GlobalPlayX11, HotkeyHeldByAnotherProgramMakesGlobalPlayUnavailable)
{
    globalPlay.stop();
    otherApplication.grabKey(Keys::grave, 0);
    globalPlay.start();
    EXPECT_EQ(globalPlay.statusText(), GlobalKeyboardController::unavailableText);
    EXPECT_FALSE(globalPlay.isAvailable());
    globalPlay.setEnabled(true);
    EXPECT_FALSE(globalPlay.isEnabled());
}

// XWayland would take the grabs and then hear only the keys typed into X11
// programs: Global Play says it cannot work instead of seeming to.
TEST_F(GlobalPlayX11, InAWaylandSessionGlobalPlayIsUnavailableAndSaysWhy)
{
    globalPlay.stop();
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    globalPlay.start();
    EXPECT_EQ(globalPlay.statusText(), GlobalKeyboardController::unavailableText);
    EXPECT_FALSE(globalPlay.isAvailable());
    EXPECT_TRUE(globalPlay.unavailableReason().contains(u"Wayland")) << globalPlay.unavailableReason().toStdString();
    globalPlay.setEnabled(true);
    EXPECT_FALSE(globalPlay.isEnabled());
    qunsetenv("WAYLAND_DISPLAY");
}

} // namespace
