#include "input/ToggleHotkey.h"

#include <gtest/gtest.h>

namespace {

struct MatchCase {
    const char* name;
    ToggleHotkey hotkey;
    KeyboardLayoutKind layout;
    std::int64_t pressedKeyCode;
    HotkeyModifiers pressedModifiers;
    bool matches;
};

class ToggleHotkeyMatches : public testing::TestWithParam<MatchCase> { };

TEST_P(ToggleHotkeyMatches, FollowsKeyCodeCharacterAndExactModifiers)
{
    const auto& c = GetParam();
    EXPECT_EQ(c.hotkey.matches(c.pressedKeyCode, c.pressedModifiers, c.layout), c.matches);
}

const HotkeyModifiers none;
const HotkeyModifiers command = HotkeyModifiers::command;
const HotkeyModifiers commandShift = HotkeyModifiers::command | HotkeyModifiers::shift;
constexpr auto qwertz = KeyboardLayoutKind::qwertz;
constexpr auto qwerty = KeyboardLayoutKind::qwerty;

INSTANTIATE_TEST_SUITE_P(
    Table, ToggleHotkeyMatches,
    testing::Values(
        MatchCase{"caret_ansi", {}, qwertz, 50, none, true}, MatchCase{"caret_iso", {}, qwerty, 10, none, true},
        MatchCase{"caret_with_a_modifier", {}, qwertz, 50, HotkeyModifiers::shift, false},
        MatchCase{"caret_is_no_other_key", {}, qwertz, 18, none, false},
        MatchCase{"character_exact_modifiers", {"k", std::nullopt, command}, qwertz, 40, command, true},
        MatchCase{"character_extra_modifier", {"k", std::nullopt, command}, qwertz, 40, commandShift, false},
        MatchCase{"character_missing_modifier", {"k", std::nullopt, command}, qwertz, 40, none, false},
        MatchCase{"character_follows_qwertz", {"z", std::nullopt, none}, qwertz, 16, none, true},
        MatchCase{"character_follows_qwerty", {"z", std::nullopt, none}, qwerty, 6, none, true},
        MatchCase{"character_not_on_other_key", {"z", std::nullopt, none}, qwerty, 16, none, false},
        MatchCase{"character_unknown_key_never", {"\x1b", std::nullopt, none}, qwertz, 53, none, false},
        MatchCase{"key_code_decides", {"k", 16, none}, qwerty, 16, none, true},
        MatchCase{"key_code_not_character", {"k", 16, none}, qwerty, 40, none, false},
        MatchCase{"key_code_of_caret", {"^", 10, none}, qwerty, 50, none, false},
        MatchCase{"key_code_still_needs_modifiers", {"k", 40, command}, qwerty, 40, none, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ToggleHotkey, KeyCodesAreTheKeysThatCanMatch)
{
    EXPECT_EQ(ToggleHotkey{}.keyCodes(qwertz), (std::set<std::int64_t>{10, 50}));
    EXPECT_EQ((ToggleHotkey{"z", std::nullopt, none}.keyCodes(qwertz)), (std::set<std::int64_t>{16}));
    EXPECT_EQ((ToggleHotkey{"z", 40, none}.keyCodes(qwertz)), (std::set<std::int64_t>{40}));
    EXPECT_TRUE((ToggleHotkey{"\x1b", std::nullopt, none}.keyCodes(qwertz)).empty());
}

} // namespace
