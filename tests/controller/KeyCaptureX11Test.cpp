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
#include <tuple>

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

// What Escape sends: the pedal lifted, All Notes Off and All Sound Off on
// every channel.
Stream allNotesOffSweep()
{
    Stream sweep;
    for (std::uint8_t channel = 0; channel < 16; ++channel) {
        sweep.push_back({static_cast<std::uint8_t>(0xb0 | channel), 64, 0});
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
        sweep.push_back({static_cast<std::uint8_t>(0xB0 + channel), 64, 0});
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
    keyboard.type(Keys::f5);
    ASSERT_TRUE(otherApplicationSettled());
    EXPECT_FALSE(otherApplicationReceived(Keys::a));
    EXPECT_TRUE(otherApplicationReceived(Keys::s));
    EXPECT_TRUE(otherApplicationReceived(Keys::f5));

    // Switching off from there silences everything.
    keyboard.type(Keys::grave);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !keyInputs().globalPlayBinding(); }));
    EXPECT_TRUE(isAllNotesOffSweep(waitForMidi(48)));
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

Bytes onAt(int note, int velocity)
{
    return {0x90, static_cast<std::uint8_t>(note), static_cast<std::uint8_t>(velocity)};
}

Bytes controlChange(int controller, int value)
{
    return {0xB0, static_cast<std::uint8_t>(controller), static_cast<std::uint8_t>(value)};
}

// A key beside the notes, typed as a player does, with "a" played after it:
// what the peer hears of both and what the controls of the window read
// afterwards.
struct ControlKeyCase {
    const char* name;
    std::function<void(PerformanceSettings&)> prepare;
    std::function<void(Keys&)> keys;
    std::uint8_t key;
    Stream heard;
    std::function<int(const PerformanceController&)> shown;
    int expected;
};

void PrintTo(const ControlKeyCase& c, std::ostream* out)
{
    *out << c.name;
}

class ControlKeys : public KeyCapture, public testing::WithParamInterface<std::tuple<ControlKeyCase, bool>> {
protected:
    static const ControlKeyCase& keyCase() { return std::get<0>(GetParam()); }
    static bool underGlobalPlay() { return std::get<1>(GetParam()); }
};

// In the window, and under Global Play with another X client in front,
// which never sees the key.
TEST_P(ControlKeys, ActAndAreSwallowed)
{
    keyCase().prepare(settings());
    attach();
    if (underGlobalPlay()) {
        keyInputs().setGlobalPlayBinding(true);
        ASSERT_TRUE(switchToOtherApplication());
    }
    received();
    keyCase().keys(keyboard);
    keyboard.type(Keys::a);
    EXPECT_EQ(waitForMidi(keyCase().heard.size()), keyCase().heard);
    EXPECT_EQ(keyCase().shown(controller()), keyCase().expected);
    if (underGlobalPlay()) {
        ASSERT_TRUE(otherApplicationSettled());
        EXPECT_FALSE(otherApplicationReceived(keyCase().key));
    }
}

const auto asIs = [](PerformanceSettings&) {};

std::function<void(Keys&)> tapping(std::uint8_t key)
{
    return [key](Keys& k) { k.type(key); };
}

Stream chordAt(int root, int velocity)
{
    return {onAt(root, velocity), onAt(root + 4, velocity), onAt(root + 7, velocity)};
}

INSTANTIATE_TEST_SUITE_P(
    Table, ControlKeys,
    testing::Combine(
        testing::Values(
            ControlKeyCase{"right_raises_the_octave", asIs, tapping(Keys::right), Keys::right,
                           chordAt(72, 100) + Stream{off(72), off(76), off(79)},
                           [](const PerformanceController& c) { return c.settings()->globalOctaveOffset(); }, 1},
            ControlKeyCase{"left_lowers_the_octave", asIs, tapping(Keys::left), Keys::left,
                           chordAt(48, 100) + Stream{off(48), off(52), off(55)},
                           [](const PerformanceController& c) { return c.settings()->globalOctaveOffset(); }, -1},
            ControlKeyCase{"shift_right_raises_the_melody_octave",
                           [](PerformanceSettings& s) { s.setSplitModeBinding(true); },
                           [](Keys& k) { k.type(Keys::right, {Keys::shift}); }, Keys::right, aDown + aUp,
                           [](const PerformanceController& c) { return c.settings()->melodyOctaveOffset(); }, 1},
            ControlKeyCase{"up_steps_the_velocity_up", asIs, tapping(Keys::up), Keys::up,
                           chordAt(60, 112) + aUp,
                           [](const PerformanceController& c) { return c.settings()->velocity(); }, 112},
            ControlKeyCase{"down_steps_the_velocity_down", asIs, tapping(Keys::down), Keys::down,
                           chordAt(60, 96) + aUp,
                           [](const PerformanceController& c) { return c.settings()->velocity(); }, 96},
            ControlKeyCase{"page_up_sends_the_next_program", asIs, tapping(Keys::pageUp), Keys::pageUp,
                           Stream{{0xC0, 1}} + aDown + aUp,
                           [](const PerformanceController& c) { return c.settings()->program(); }, 1},
            ControlKeyCase{"page_down_sends_the_program_before",
                           [](PerformanceSettings& s) { s.setProgram(5); }, tapping(Keys::pageDown), Keys::pageDown,
                           Stream{{0xC0, 4}} + aDown + aUp,
                           [](const PerformanceController& c) { return c.settings()->program(); }, 4}),
        testing::Bool()),
    [](const auto& info) {
        const char* const where = std::get<1>(info.param) ? "_under_global_play" : "_in_the_window";
        return std::string(std::get<0>(info.param).name) + where;
    });

class Sustain : public KeyCapture, public testing::WithParamInterface<bool> { };

// The pedal is down while Space is, the "Sustain" light with it, and "a"
// plays under it; the other application never sees Space.
TEST_P(Sustain, HoldsThePedalWhileSpaceIsDown)
{
    attach();
    if (GetParam()) {
        keyInputs().setGlobalPlayBinding(true);
        ASSERT_TRUE(switchToOtherApplication());
    }
    keyboard.press(Keys::space);
    EXPECT_EQ(waitForMidi(1), Stream{controlChange(64, 127)});
    EXPECT_TRUE(controller().playingKeys()->sustainHeld());
    keyboard.type(Keys::a);
    EXPECT_EQ(waitForMidi(6), aDown + aUp);
    keyboard.release(Keys::space);
    EXPECT_EQ(waitForMidi(1), Stream{controlChange(64, 0)});
    EXPECT_FALSE(controller().playingKeys()->sustainHeld());
    if (GetParam()) {
        ASSERT_TRUE(otherApplicationSettled());
        EXPECT_FALSE(otherApplicationReceived(Keys::space));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Sustain, testing::Bool(),
                         [](const auto& info) { return info.param ? "under_global_play" : "in_the_window"; });

TEST_F(KeyCapture, HeldArrowStepsOneOctave)
{
    attach();
    RepeatCounter counter;
    testWindow.window()->installEventFilter(&counter);
    keyboard.press(Keys::right);
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.repeats >= 2; }));
    keyboard.release(Keys::right);
    keyboard.type(Keys::a);
    EXPECT_EQ(waitForMidi(6), (chordAt(72, 100) + Stream{off(72), off(76), off(79)}));
    EXPECT_EQ(settings().globalOctaveOffset(), 1);
    testWindow.window()->removeEventFilter(&counter);
}

// The hotkey recorder refuses the keys beside the notes and says why; the
// recording goes on and takes the next key.
TEST_F(KeyCapture, RecordingRefusesTheControlKeysWithTheReason)
{
    attach();
    const Hotkey before = keyInputs().globalPlayHotkey()->hotkey();
    keyInputs().beginGlobalPlayHotkeyRecording();
    for (const std::uint8_t key : {Keys::space, Keys::left, Keys::pageDown}) {
        keyboard.type(key);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !keyInputs().globalPlayHotkey()->refusal().isEmpty(); }));
        EXPECT_TRUE(keyInputs().globalPlayHotkey()->isRecording());
        EXPECT_EQ(keyInputs().globalPlayHotkey()->hotkey(), before);
    }
    keyboard.type(Keys::space, {Keys::control});
    ASSERT_TRUE(QTest::qWaitFor([this] { return !keyInputs().globalPlayHotkey()->isRecording(); }));
    EXPECT_TRUE(keyInputs().globalPlayHotkey()->refusal().isEmpty());
    EXPECT_EQ(keyInputs().globalPlayHotkey()->hotkey().keyCode, 49);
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
