#include "JackControllerFixture.h"
#include "RepeatCounter.h"
#include "storage/AppPreferences.h"
#include "TestWindow.h"
#include "XKeyRecorder.h"
#include "XTestKeyboard.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using namespace std::chrono_literals;
using Keys = XTestKeyboard;
using Bytes = std::vector<std::uint8_t>;
using Stream = std::vector<Bytes>;

Bytes on(int note)
{
    return {0x90, static_cast<std::uint8_t>(note), 100};
}

Bytes off(int note)
{
    return {0x80, static_cast<std::uint8_t>(note), 0};
}

Stream operator+(Stream first, const Stream& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// What Escape sends: All Notes Off and All Sound Off on every channel.
Stream allNotesOffSweep()
{
    Stream sweep;
    for (std::uint8_t channel = 0; channel < 16; ++channel) {
        sweep.push_back({static_cast<std::uint8_t>(0xb0 | channel), 123, 0});
        sweep.push_back({static_cast<std::uint8_t>(0xb0 | channel), 120, 0});
    }
    return sweep;
}

// The chords of "a" and "s" in the fixture's settings.
const Stream aDown{on(60), on(64), on(67)};
const Stream aUp{off(60), off(64), off(67)};
const Stream sDown{on(62), on(65), on(69)};
const Stream sUp{off(62), off(65), off(69)};

// A controller playing into the JACK peer, with its key capture on a window
// of this application, another application that can take the focus, and a
// keyboard typing into whichever has it.
class KeyCapture : public JackControllerFixture {
protected:
    void SetUp() override
    {
        JackControllerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(testWindow.activate());
    }

    void attach() { keyInputs().attachKeyCapture(testWindow.window()); }

    // What the peer has received by the time it holds `count` messages.
    Stream waitForMidi(std::size_t count)
    {
        Stream all;
        const bool arrived = QTest::qWaitFor([&] {
            all = all + received();
            return all.size() >= count;
        });
        EXPECT_TRUE(arrived) << all.size() << " of " << count << " messages";
        return all;
    }

    // Types a key that plays in the window and waits for its notes: every
    // key event sent before it has then been handled.
    Stream settledInWindow()
    {
        keyboard.type(Keys::s);
        return waitForMidi(sDown.size() + sUp.size());
    }

    bool switchToOtherApplication()
    {
        otherApplication.takeFocus();
        return QTest::qWaitFor([] { return QGuiApplication::applicationState() != Qt::ApplicationActive; });
    }

    // Return is never taken from the other application.
    bool otherApplicationSettled()
    {
        keyboard.type(Keys::returnKey);
        return QTest::qWaitFor([this] { return otherApplication.hasReceived({false, Keys::returnKey}); });
    }

    bool otherApplicationReceived(std::uint8_t key) { return otherApplication.hasReceived({true, key}); }

    GlobalKeyboardController& globalPlay() { return *keyInputs().globalKeyboard(); }

    TestWindow testWindow;
    XKeyRecorder otherApplication;
    Keys keyboard;
};

struct WindowCase {
    const char* name;
    std::function<void(Keys&)> keys;
    Stream played;
};

class PlayInTheWindow : public KeyCapture, public testing::WithParamInterface<WindowCase> { };

TEST_P(PlayInTheWindow, SendsTheNotesOfTheKeys)
{
    attach();
    GetParam().keys(keyboard);
    EXPECT_EQ(settledInWindow(), GetParam().played + sDown + sUp);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlayInTheWindow,
    testing::Values(WindowCase{"key_plays_and_its_release_stops_it", [](Keys& k) { k.type(Keys::a); }, aDown + aUp},
                    WindowCase{"shift_plays_the_letter", [](Keys& k) { k.type(Keys::a, {Keys::shift}); },
                               aDown + aUp},
                    WindowCase{"control_leaves_the_key_to_shortcuts",
                               [](Keys& k) { k.type(Keys::a, {Keys::control}); }, {}},
                    // The key typed right after Escape must not overtake it
                    // and be silenced by its sweep.
                    WindowCase{"escape_stops_every_note_before_the_next_key",
                               [](Keys& k) { k.type(Keys::escape); }, allNotesOffSweep()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyCapture, HeldKeyPlaysOnce)
{
    attach();
    RepeatCounter counter;
    testWindow.window()->installEventFilter(&counter);
    keyboard.press(Keys::a);
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.repeats >= 2; }));
    keyboard.release(Keys::a);
    EXPECT_EQ(waitForMidi(6), aDown + aUp);
    testWindow.window()->removeEventFilter(&counter);
}

TEST_F(KeyCapture, FocusedTextFieldGetsTheKeysAndNothingPlays)
{
    attach();
    testWindow.textField()->forceActiveFocus();
    keyboard.type(Keys::a);
    keyboard.type(Keys::s);
    ASSERT_TRUE(QTest::qWaitFor([this] { return testWindow.textField()->property("text").toString() == "as"; }));
    EXPECT_EQ(received(), Stream{});
}

TEST_F(KeyCapture, RecordingTakesTheNextKeyWithItsModifiersAndKeepsIt)
{
    attach();
    keyInputs().beginGlobalPlayHotkeyRecording();
    keyboard.type(Keys::k, {Keys::control});
    ASSERT_TRUE(QTest::qWaitFor([this] { return !keyInputs().globalPlayHotkey()->isRecording(); }));
    EXPECT_EQ(keyInputs().globalPlayHotkey()->displayedText(), "Ctrl+k");
    const Hotkey recorded{"k", 40, HotkeyModifiers::control};
    EXPECT_EQ(keyInputs().globalPlayHotkey()->hotkey(), recorded);
    EXPECT_EQ(AppPreferences::loadGlobalPlayHotkey(preferences()), recorded);
    EXPECT_EQ(received(), Stream{});

    // The new hotkey works from another application.
    ASSERT_TRUE(switchToOtherApplication());
    keyboard.type(Keys::k, {Keys::control});
    ASSERT_TRUE(QTest::qWaitFor([this] { return keyInputs().globalPlayBinding(); }));
    ASSERT_TRUE(otherApplicationSettled());
    EXPECT_FALSE(otherApplicationReceived(Keys::k));
}

TEST_F(KeyCapture, DefaultHotkeyTogglesGlobalPlayInTheWindow)
{
    attach();
    keyboard.type(Keys::grave);
    ASSERT_TRUE(QTest::qWaitFor([this] { return keyInputs().globalPlayBinding(); }));
    EXPECT_EQ(globalPlay().statusText(), GlobalKeyboardController::onText);
    keyboard.type(Keys::grave);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !keyInputs().globalPlayBinding(); }));
    EXPECT_EQ(globalPlay().statusText(), GlobalKeyboardController::readyText);
}

TEST_F(KeyCapture, GlobalPlayOffLeavesKeysToTheOtherApplicationButTakesTheHotkey)
{
    attach();
    ASSERT_TRUE(switchToOtherApplication());
    keyboard.type(Keys::a);
    keyboard.type(Keys::grave);
    ASSERT_TRUE(QTest::qWaitFor([this] { return keyInputs().globalPlayBinding(); }));
    ASSERT_TRUE(otherApplicationSettled());
    EXPECT_TRUE(otherApplicationReceived(Keys::a));
    EXPECT_FALSE(otherApplicationReceived(Keys::grave));
    EXPECT_EQ(received(), Stream{});
}

bool isAllNotesOffSweep(const Stream& stream)
{
    Stream sweep;
    for (std::uint8_t channel = 0; channel < 16; ++channel) {
        sweep.push_back({static_cast<std::uint8_t>(0xB0 + channel), 123, 0});
        sweep.push_back({static_cast<std::uint8_t>(0xB0 + channel), 120, 0});
    }
    return stream == sweep;
}

TEST_F(KeyCapture, GlobalPlayOnPlaysFromTheOtherApplicationAndLeavesItsShortcuts)
{
    attach();
    keyInputs().setGlobalPlayBinding(true);
    ASSERT_TRUE(switchToOtherApplication());
    keyboard.type(Keys::a);
    EXPECT_EQ(waitForMidi(6), aDown + aUp);
    keyboard.type(Keys::s, {Keys::control});
    keyboard.type(Keys::space);
    ASSERT_TRUE(otherApplicationSettled());
    EXPECT_FALSE(otherApplicationReceived(Keys::a));
    EXPECT_TRUE(otherApplicationReceived(Keys::s));
    EXPECT_TRUE(otherApplicationReceived(Keys::space));

    // Switching off from there silences everything.
    keyboard.type(Keys::grave);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !keyInputs().globalPlayBinding(); }));
    EXPECT_TRUE(isAllNotesOffSweep(waitForMidi(32)));
}

TEST_F(KeyCapture, KeyHeldWhileTheOtherApplicationTakesTheFocusIsReleased)
{
    attach();
    keyboard.press(Keys::a);
    EXPECT_EQ(waitForMidi(3), aDown);
    ASSERT_TRUE(switchToOtherApplication());
    EXPECT_EQ(waitForMidi(3), aUp);
    keyboard.release(Keys::a);
    ASSERT_TRUE(otherApplicationSettled());
    EXPECT_EQ(received(), Stream{});
}

class StartAgain : public KeyCapture, public testing::WithParamInterface<bool> { };

// Global Play becomes available once the program holding the hotkey lets it
// go: half a second after the first start, or when the application becomes
// active again.
TEST_P(StartAgain, AfterTheHotkeyWasHeldByAnotherProgram)
{
    auto holder = std::make_unique<XKeyRecorder>();
    holder->grabKey(Keys::grave, 0);
    attach();
    EXPECT_EQ(globalPlay().statusText(), GlobalKeyboardController::unavailableText);
    holder.reset();
    if (GetParam()) {
        clock().advanceBy(499ms);
        EXPECT_EQ(globalPlay().statusText(), GlobalKeyboardController::unavailableText);
        clock().advanceBy(1ms);
    } else {
        controller().applicationBecameActive();
    }
    EXPECT_EQ(globalPlay().statusText(), GlobalKeyboardController::readyText);
    EXPECT_TRUE(globalPlay().isAvailable());
}

INSTANTIATE_TEST_SUITE_P(Table, StartAgain, testing::Bool(), [](const auto& info) {
    return info.param ? "half_a_second_later" : "on_becoming_active";
});

class LeavingTheWindow : public KeyCapture, public testing::WithParamInterface<bool> { };

TEST_P(LeavingTheWindow, ReleasesEveryNoteUnlessGlobalPlayIsOn)
{
    attach();
    keyInputs().setGlobalPlayBinding(GetParam());
    controller().handleKeyDown("a");
    EXPECT_EQ(received(), aDown);
    keyInputs().attachKeyCapture(nullptr);
    EXPECT_EQ(received(), GetParam() ? Stream{} : aUp);
}

INSTANTIATE_TEST_SUITE_P(Table, LeavingTheWindow, testing::Bool(),
                         [](const auto& info) { return info.param ? "global_play_on" : "global_play_off"; });

} // namespace
