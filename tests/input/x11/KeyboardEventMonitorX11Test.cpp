#include "input/KeyboardEventMonitor.h"
#include "RepeatCounter.h"
#include "TestWindow.h"
#include "XKeyRecorder.h"
#include "XTestKeyboard.h"

#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Keys = XTestKeyboard;
using Log = std::vector<std::string>;

struct InputMethodQueryCounter : QObject {
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::InputMethodQuery)
            ++count;
        return false;
    }

    int count = 0;
};

class KeyboardEventMonitorX11 : public testing::Test {
protected:
    void SetUp() override
    {
        monitor.onKeyDown = [this](const QString& key) { log.push_back("down " + key.toStdString()); };
        monitor.onKeyUp = [this](const QString& key) { log.push_back("up " + key.toStdString()); };
        monitor.onHotkey = [this] { log.push_back("hotkey"); };
        monitor.onRecordedHotkey = [this](const QString& key, std::int64_t keyCode, HotkeyModifiers modifiers) {
            log.push_back("record " + key.toStdString() + " " + std::to_string(keyCode) + " " +
                          std::to_string(modifiers.rawValue()));
        };
        monitor.onFocusChanged = [this](bool focused) { log.push_back(focused ? "focus in" : "focus out"); };
        // The X server's keyboard is a US one.
        monitor.setLayoutKind(KeyboardLayoutKind::qwerty);
        monitor.setWindow(testWindow.window());
        ASSERT_TRUE(testWindow.activate());
        log.clear();
    }

    // Types a key that plays and waits for its release: every key event sent
    // before it has then reached the window.
    Log settled()
    {
        keyboard.type(Keys::p);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !log.empty() && log.back() == "up p"; }));
        Log played = log;
        played.resize(played.size() >= 2 ? played.size() - 2 : 0);
        return played;
    }

    bool waitForLogEntries(std::size_t count)
    {
        return QTest::qWaitFor([&] { return log.size() >= count; });
    }

    TestWindow testWindow;
    KeyboardEventMonitor monitor;
    Keys keyboard;
    Log log;
};

struct KeyCase {
    const char* name;
    std::function<void(Keys&)> keys;
    Log log;
};

class PlayInWindow : public KeyboardEventMonitorX11, public testing::WithParamInterface<KeyCase> { };

TEST_P(PlayInWindow, TurnsKeyEventsIntoKeysHotkeysOrNothing)
{
    GetParam().keys(keyboard);
    EXPECT_EQ(settled(), GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlayInWindow,
    testing::Values(
        KeyCase{"key_plays_and_its_release_stops_it", [](Keys& k) { k.type(Keys::q); }, {"down q", "up q"}},
        KeyCase{"shift_plays_the_letter", [](Keys& k) { k.type(Keys::q, {Keys::shift}); }, {"down q", "up q"}},
        KeyCase{"control_leaves_the_key_to_shortcuts", [](Keys& k) { k.type(Keys::q, {Keys::control}); }, {}},
        KeyCase{"super_leaves_the_key_to_shortcuts", [](Keys& k) { k.type(Keys::s, {Keys::super}); }, {}},
        // Its key-up is an ordinary key-up.
        KeyCase{"default_hotkey_toggles", [](Keys& k) { k.type(Keys::grave); }, {"hotkey", "up `"}},
        KeyCase{"hotkey_with_control_is_a_shortcut", [](Keys& k) { k.type(Keys::grave, {Keys::control}); }, {}},
        KeyCase{"hotkey_with_shift_is_another_key", [](Keys& k) { k.type(Keys::grave, {Keys::shift}); },
                {"down ~", "up ~"}},
        KeyCase{"key_without_a_character_plays_nothing", [](Keys& k) { k.type(Keys::f5); }, {}},
        KeyCase{"release_follows_the_key_when_a_modifier_came_meanwhile",
                [](Keys& k) {
                    k.press(Keys::q);
                    k.press(Keys::control);
                    k.release(Keys::q);
                    k.release(Keys::control);
                },
                {"down q", "up q"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct HotkeyCase {
    const char* name;
    Hotkey hotkey;
    std::function<void(Keys&)> keys;
    Log log;
};

class HotkeyInWindow : public KeyboardEventMonitorX11, public testing::WithParamInterface<HotkeyCase> { };

// The hotkey may come as typed or as shown: it matches by its last character,
// whichever copy of the key event gets there first.
TEST_P(HotkeyInWindow, MatchesTheHotkeyAsItIsShownOrTyped)
{
    monitor.setHotkey(GetParam().hotkey);
    GetParam().keys(keyboard);
    EXPECT_EQ(settled(), GetParam().log);
}

const HotkeyModifiers noModifiers;
const HotkeyModifiers shiftSuper = HotkeyModifiers::shift | HotkeyModifiers::command;

INSTANTIATE_TEST_SUITE_P(
    Table, HotkeyInWindow,
    testing::Values(
        HotkeyCase{"typed_playing_key", {" M ", std::nullopt, noModifiers}, [](Keys& k) { k.type(Keys::m); },
                   {"hotkey", "up m"}},
        HotkeyCase{"shown_with_its_modifiers", {"Shift+Super+K", std::nullopt, shiftSuper},
                   [](Keys& k) { k.type(Keys::k, {Keys::shift, Keys::super}); }, {"hotkey"}},
        HotkeyCase{"the_caret_key_plays_then", {"M", std::nullopt, noModifiers}, [](Keys& k) { k.type(Keys::grave); },
                   {"down `", "up `"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyboardEventMonitorX11, HeldKeyPlaysOnceWhileTheServerRepeatsIt)
{
    RepeatCounter counter;
    testWindow.window()->installEventFilter(&counter);
    keyboard.press(Keys::q);
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.repeats >= 2; }));
    keyboard.release(Keys::q);
    EXPECT_EQ(settled(), (Log{"down q", "up q"}));
    testWindow.window()->removeEventFilter(&counter);
}

struct RecordCase {
    const char* name;
    std::function<void(Keys&)> keys;
    std::string recorded;
};

class RecordInWindow : public KeyboardEventMonitorX11, public testing::WithParamInterface<RecordCase> { };

TEST_P(RecordInWindow, TakesTheNextKeyWithItsModifiers)
{
    monitor.isRecordingHotkey = true;
    GetParam().keys(keyboard);
    ASSERT_TRUE(waitForLogEntries(1));
    EXPECT_EQ(log.front(), GetParam().recorded);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RecordInWindow,
    testing::Values(RecordCase{"control_k", [](Keys& k) { k.type(Keys::k, {Keys::control}); }, "record k 40 2"},
                    RecordCase{"shift_super_k", [](Keys& k) { k.type(Keys::k, {Keys::shift, Keys::super}); },
                               "record k 40 9"},
                    RecordCase{"escape", [](Keys& k) { k.type(Keys::escape); }, "record \x1b 53 0"},
                    RecordCase{"caret_key", [](Keys& k) { k.type(Keys::grave); }, "record ^ 50 0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyboardEventMonitorX11, FocusedTextFieldGetsTheKeysAndNothingPlaysOrIsRecorded)
{
    testWindow.textField()->forceActiveFocus();
    monitor.isRecordingHotkey = true;
    keyboard.type(Keys::q);
    keyboard.type(Keys::grave);
    monitor.isRecordingHotkey = false;
    keyboard.type(Keys::q, {Keys::shift});
    ASSERT_TRUE(QTest::qWaitFor([this] { return testWindow.textField()->property("text").toString() == "q`Q"; }));
    EXPECT_EQ(log, Log{});
}

// What a press needs to know is kept up to date as the focus moves, not
// asked of the focused item on each press.
TEST_F(KeyboardEventMonitorX11, PressesAskTheFocusedItemNothing)
{
    QQuickItem* focused = testWindow.window()->contentItem();
    focused->forceActiveFocus();
    InputMethodQueryCounter queries;
    focused->installEventFilter(&queries);
    keyboard.type(Keys::q);
    keyboard.type(Keys::a);
    EXPECT_EQ(settled(), (Log{"down q", "up q", "down a", "up a"}));
    EXPECT_EQ(queries.count, 0);
    testWindow.textField()->forceActiveFocus();
    keyboard.type(Keys::q);
    ASSERT_TRUE(QTest::qWaitFor([this] { return testWindow.textField()->property("text").toString() == "q"; }));
    EXPECT_EQ(log, (Log{"down q", "up q", "down a", "up a", "down p", "up p"}));
}

// The window tells when its menus take the keys; the monitor starts one watch
// per window and plays by its latest answer. A key played before still gets
// its release.
TEST_F(KeyboardEventMonitorX11, KeysGoToTheWindowWhileItsWatchSaysSo)
{
    int watchesStarted = 0;
    std::function<void(bool)> tell;
    monitor.setKeyboardTakenWatch([&](QWindow&, std::function<void(bool)> changed) {
        ++watchesStarted;
        tell = std::move(changed);
        return std::make_unique<QObject>();
    });
    ASSERT_TRUE(tell);
    keyboard.press(Keys::q);
    ASSERT_TRUE(waitForLogEntries(1));
    tell(true);
    // Key events arrive in order: once q's release is in, so is the a.
    keyboard.type(Keys::a);
    keyboard.release(Keys::q);
    ASSERT_TRUE(waitForLogEntries(2));
    tell(false);
    EXPECT_EQ(settled(), (Log{"down q", "up q"}));
    EXPECT_EQ(watchesStarted, 1);
}

TEST_F(KeyboardEventMonitorX11, KeyHeldWhileAnotherApplicationTakesTheFocusIsReleased)
{
    XKeyRecorder otherApplication;
    keyboard.press(Keys::q);
    ASSERT_TRUE(waitForLogEntries(1));
    otherApplication.takeFocus();
    ASSERT_TRUE(waitForLogEntries(2));
    EXPECT_EQ(log, (Log{"down q", "up q"}));
    keyboard.release(Keys::q);
    EXPECT_TRUE(QTest::qWaitFor([&] { return otherApplication.hasReceived({false, Keys::q}); }));
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(KeyboardEventMonitorX11, KeysOfTheApplicationsOtherWindowsAreLeftAlone)
{
    TestWindow otherWindow;
    ASSERT_TRUE(otherWindow.activate());
    keyboard.type(Keys::q);
    ASSERT_TRUE(testWindow.activate());
    EXPECT_EQ(settled(), Log{});
}

TEST_F(KeyboardEventMonitorX11, ReportsEnteringAndLeavingItsWindow)
{
    TestWindow otherWindow;
    monitor.setWindow(otherWindow.window());
    monitor.setWindow(nullptr);
    EXPECT_EQ(log, (Log{"focus in", "focus out"}));
}

} // namespace
