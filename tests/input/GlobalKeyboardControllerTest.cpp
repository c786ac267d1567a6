#include "input/GlobalKeyboardController.h"
#include "LogRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Error = GlobalKeyboardHook::Error;
using KeyCombination = GlobalKeyboardHook::KeyCombination;
using KeyEvent = GlobalKeyboardHook::KeyEvent;
using KeyEventType = GlobalKeyboardHook::KeyEventType;

const HotkeyModifiers none;
const HotkeyModifiers shift = HotkeyModifiers::shift;
const HotkeyModifiers control = HotkeyModifiers::control;
constexpr std::int64_t qKey = 12;
constexpr std::int64_t returnKey = 36;
constexpr std::int64_t caretKey = 50;

KeyEvent pressed(std::int64_t keyCode, HotkeyModifiers modifiers = {})
{
    return {KeyEventType::keyDown, keyCode, modifiers, false};
}

KeyEvent repeated(std::int64_t keyCode)
{
    return {KeyEventType::keyDown, keyCode, {}, true};
}

KeyEvent released(std::int64_t keyCode, HotkeyModifiers modifiers = {})
{
    return {KeyEventType::keyUp, keyCode, modifiers, false};
}

// Stands in for the window system: holds what it was asked to capture and
// hands the test's events to the controller.
class FakeHook : public GlobalKeyboardHook {
public:
    std::optional<Error> startError;
    std::optional<Error> captureError;
    std::set<KeyCombination> captured;
    int starts = 0;

    std::optional<Error> start(EventHandler handler) override
    {
        ++starts;
        if (startError)
            return startError;
        handler_ = std::move(handler);
        running_ = true;
        return std::nullopt;
    }
    void stop() override
    {
        running_ = false;
        captured.clear();
    }
    bool isRunning() const override { return running_; }
    std::optional<Error> capture(const std::set<KeyCombination>& combinations) override
    {
        captured = captureError ? std::set<KeyCombination>{} : combinations;
        return captureError;
    }

    void send(const KeyEvent& event)
    {
        if (running_)
            handler_(event);
    }

private:
    EventHandler handler_;
    bool running_ = false;
};

class GlobalKeyboardControllerTest : public testing::Test {
protected:
    GlobalKeyboardControllerTest()
        : hook(new FakeHook)
        , controller(std::unique_ptr<GlobalKeyboardHook>(hook))
    {
        controller.onKeyDown = [this](const QString& key) { log.push_back("down " + key.toStdString()); };
        controller.onKeyUp = [this](const QString& key) { log.push_back("up " + key.toStdString()); };
        controller.onPanic = [this] { log.push_back("panic"); };
    }

    void expectState(bool available, bool enabled, const QString& statusText) const
    {
        EXPECT_EQ(controller.isAvailable(), available);
        EXPECT_EQ(controller.isEnabled(), enabled);
        EXPECT_EQ(controller.statusText(), statusText);
    }

    FakeHook* hook;
    GlobalKeyboardController controller;
    std::vector<std::string> log;
};

TEST_F(GlobalKeyboardControllerTest, StartsReadyAndSwitchesOnAndOffWithOnePanic)
{
    expectState(false, false, GlobalKeyboardController::offText);
    controller.start();
    expectState(true, false, GlobalKeyboardController::readyText);
    controller.setEnabled(true);
    expectState(true, true, GlobalKeyboardController::onText);
    controller.setEnabled(false);
    controller.setEnabled(false);
    expectState(true, false, GlobalKeyboardController::readyText);
    EXPECT_EQ(log, std::vector<std::string>{"panic"});
    controller.stop();
    expectState(false, false, GlobalKeyboardController::offText);
}

TEST_F(GlobalKeyboardControllerTest, SwitchingOnStartsTheHookFirst)
{
    controller.setEnabled(true);
    expectState(true, true, GlobalKeyboardController::onText);
}

TEST_F(GlobalKeyboardControllerTest, StartRunsTheHookOnce)
{
    controller.start();
    controller.start();
    EXPECT_EQ(hook->starts, 1);
}

class UnavailableHook : public GlobalKeyboardControllerTest, public testing::WithParamInterface<bool> { };

TEST_P(UnavailableHook, ReportsUnavailableLeavesGlobalPlayOffAndTriesAgain)
{
    // Either no display at all, or another program holds the hotkey.
    (GetParam() ? hook->startError : hook->captureError) = GetParam() ? Error::noConnection : Error::grabRefused;
    const LogRecorder recorder;
    controller.start();
    expectState(false, false, GlobalKeyboardController::unavailableText);
    // The window shows the short text; the log tells why.
    EXPECT_EQ(recorder.warnings("tavro.input"),
              QStringList{QStringLiteral("Global Play unavailable: ") + controller.unavailableReason()});
    controller.setEnabled(true);
    expectState(false, false, GlobalKeyboardController::unavailableText);
    EXPECT_FALSE(hook->isRunning());

    hook->startError.reset();
    hook->captureError.reset();
    controller.start();
    expectState(true, false, GlobalKeyboardController::readyText);
}

INSTANTIATE_TEST_SUITE_P(Table, UnavailableHook, testing::Bool(),
                         [](const auto& info) { return info.param ? "no_display" : "grab_refused"; });

TEST_F(GlobalKeyboardControllerTest, RefusedGrabWhileOnStopsGlobalPlayWithAPanic)
{
    controller.setApplicationActive(true);
    controller.setEnabled(true);
    hook->captureError = Error::grabRefused;
    controller.setApplicationActive(false);
    expectState(false, false, GlobalKeyboardController::unavailableText);
    EXPECT_EQ(log, std::vector<std::string>{"panic"});
    EXPECT_FALSE(hook->isRunning());
}

struct CaptureCase {
    const char* name;
    bool applicationActive;
    bool enabled;
    Hotkey hotkey;
    KeyboardLayoutKind layout;
    std::vector<KeyCombination> included;
    std::vector<KeyCombination> excluded;
    std::size_t count;
};

class Capture : public GlobalKeyboardControllerTest, public testing::WithParamInterface<CaptureCase> { };

TEST_P(Capture, TakesTheHotkeyAndWhileOnThePlayingKeysWithAndWithoutShift)
{
    const auto& c = GetParam();
    controller.setApplicationActive(c.applicationActive);
    controller.setLayoutKind(c.layout);
    controller.setHotkey(c.hotkey);
    controller.setEnabled(c.enabled);
    for (const auto& combination : c.included)
        EXPECT_TRUE(hook->captured.contains(combination)) << combination.keyCode;
    for (const auto& combination : c.excluded)
        EXPECT_FALSE(hook->captured.contains(combination)) << combination.keyCode;
    EXPECT_EQ(hook->captured.size(), c.count);
}

constexpr auto qwertz = KeyboardLayoutKind::qwertz;
constexpr auto qwerty = KeyboardLayoutKind::qwerty;
const HotkeyModifiers command = HotkeyModifiers::command;

INSTANTIATE_TEST_SUITE_P(
    Table, Capture,
    testing::Values(
        CaptureCase{"active_takes_nothing", true, true, {}, qwertz, {}, {}, 0},
        CaptureCase{"off_takes_the_caret_keys", false, false, {}, qwertz, {{10, none}, {50, none}}, {{qKey, none}}, 2},
        // The note keys and the seven keys beside them: Space, the arrows
        // and the page keys.
        CaptureCase{"on_takes_playing_keys",
                    false,
                    true,
                    {},
                    qwertz,
                    {{50, none}, {qKey, none}, {qKey, shift}, {0, shift}, {29, none}, {49, none}, {123, shift},
                     {121, none}},
                    {{qKey, control}, {qKey, command}, {returnKey, none}, {49, control}},
                    2 + (45 + 7) * 2},
        CaptureCase{"hotkey_with_its_modifiers", false, false, {"k", std::nullopt, command}, qwertz, {{40, command}},
                    {{40, none}}, 1},
        CaptureCase{"hotkey_character_in_qwertz", false, false, {"z", std::nullopt, none}, qwertz, {{16, none}}, {}, 1},
        CaptureCase{"hotkey_character_in_qwerty", false, false, {"z", std::nullopt, none}, qwerty, {{6, none}}, {}, 1},
        CaptureCase{"hotkey_key_code", false, false, {"k", 96, shift}, qwerty, {{96, shift}}, {}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlobalKeyboardControllerTest, BecomingActiveGivesBackEveryKey)
{
    controller.setEnabled(true);
    controller.setApplicationActive(true);
    EXPECT_TRUE(hook->captured.empty());
    controller.setApplicationActive(false);
    EXPECT_EQ(hook->captured.size(), 2 + (45 + 7) * 2);
}

struct PlayCase {
    const char* name;
    std::vector<KeyEvent> events;
    std::vector<std::string> log;
};

class Play : public GlobalKeyboardControllerTest, public testing::WithParamInterface<PlayCase> { };

TEST_P(Play, PlaysKeysOfThePlayingAreaOnceEach)
{
    controller.setEnabled(true);
    for (const auto& event : GetParam().events)
        hook->send(event);
    EXPECT_EQ(log, GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Play,
    testing::Values(
        PlayCase{"press_and_release", {pressed(qKey), released(qKey)}, {"down q", "up q"}},
        PlayCase{"shift_plays_the_same_key", {pressed(qKey, shift), released(qKey, shift)}, {"down q", "up q"}},
        PlayCase{"held_key_plays_once", {pressed(qKey), repeated(qKey), repeated(qKey), released(qKey)},
                 {"down q", "up q"}},
        PlayCase{"shortcuts_are_not_played", {pressed(qKey, control), released(qKey, control)}, {}},
        PlayCase{"keys_outside_the_playing_area", {pressed(returnKey), released(returnKey)}, {}},
        PlayCase{"release_of_a_key_held_before", {released(0)}, {"up a"}},
        // The key-up follows its key-down, not the modifiers held at release.
        PlayCase{"release_with_a_modifier_pressed_meanwhile", {pressed(qKey), released(qKey, control)},
                 {"down q", "up q"}},
        PlayCase{"chord_of_two_keys", {pressed(qKey), pressed(0), released(qKey), released(0)},
                 {"down q", "down a", "up q", "up a"}},
        // A held arrow steps once; Shift makes it the melody half's.
        PlayCase{"held_arrow_acts_once", {pressed(124), repeated(124), repeated(124), released(124)},
                 {"down \u2192", "up \u2192"}},
        PlayCase{"shift_arrow", {pressed(123, shift), released(123, shift)}, {"down \u21e7\u2190", "up \u21e7\u2190"}},
        PlayCase{"space_with_and_without_shift", {pressed(49, shift), released(49)}, {"down  ", "up  "}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlobalKeyboardControllerTest, OffPlaysNothing)
{
    controller.start();
    hook->send(pressed(qKey));
    hook->send(released(qKey));
    EXPECT_TRUE(log.empty());
}

TEST_F(GlobalKeyboardControllerTest, HotkeyTogglesOnceWhileHeldAndOffAgainWithAPanic)
{
    controller.start();
    hook->send(pressed(caretKey));
    hook->send(repeated(caretKey));
    hook->send(released(caretKey));
    expectState(true, true, GlobalKeyboardController::onText);
    hook->send(pressed(caretKey));
    expectState(true, false, GlobalKeyboardController::readyText);
    EXPECT_EQ(log, std::vector<std::string>{"panic"});
}

TEST_F(GlobalKeyboardControllerTest, HotkeyWithAnotherModifierDoesNotToggle)
{
    controller.start();
    hook->send(pressed(caretKey, shift));
    EXPECT_FALSE(controller.isEnabled());
}

TEST_F(GlobalKeyboardControllerTest, WhileActiveKeysAreLeftToTheWindowButPlayedKeysAreReleased)
{
    controller.setEnabled(true);
    hook->send(pressed(qKey));
    controller.setApplicationActive(true);
    hook->send(pressed(0));
    hook->send(pressed(caretKey));
    hook->send(released(qKey));
    EXPECT_TRUE(controller.isEnabled());
    EXPECT_EQ(log, (std::vector<std::string>{"down q", "up q"}));
}

struct HotkeyTextCase {
    const char* key;
    const char* stored;
};

class SetHotkey : public GlobalKeyboardControllerTest, public testing::WithParamInterface<HotkeyTextCase> { };

TEST_P(SetHotkey, StoresTheNormalisedCharacter)
{
    controller.setHotkey({GetParam().key, std::nullopt, none});
    EXPECT_EQ(controller.hotkey().key, GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Table, SetHotkey,
                         testing::Values(HotkeyTextCase{" K ", "k"}, HotkeyTextCase{"", "^"},
                                         HotkeyTextCase{" \n", "^"}, HotkeyTextCase{"Shift+Super+K", "k"}));

} // namespace
