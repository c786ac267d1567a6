#include "engine/Hotkey.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct KeyCase {
    const char* stored;
    const char* normalized;
};

class HotkeyNormalizedKey : public testing::TestWithParam<KeyCase> { };

TEST_P(HotkeyNormalizedKey, KeepsTheLastCharacterLowerCased)
{
    EXPECT_EQ(Hotkey::normalizedKey(GetParam().stored), GetParam().normalized);
}

// A stored key is normalised again when it is read back, so a second pass
// must give the same key.
TEST_P(HotkeyNormalizedKey, IsItsOwnNormalForm)
{
    const std::string once = Hotkey::normalizedKey(GetParam().stored);
    EXPECT_EQ(Hotkey::normalizedKey(once), once);
}

INSTANTIATE_TEST_SUITE_P(Table, HotkeyNormalizedKey,
                         testing::Values(KeyCase{"  A \n", "a"}, KeyCase{"ab", "b"}, KeyCase{"   ", "^"},
                                         KeyCase{"", "^"}, KeyCase{"\t\r\n", "^"}, KeyCase{"^", "^"},
                                         KeyCase{"\xc3\x84", "\xc3\xa4"},
                                         // "E" with a combining acute accent is one character.
                                         KeyCase{"xE\xcc\x81", "e\xcc\x81"},
                                         // A combining mark after a space joins the space.
                                         KeyCase{"x \xcc\x81", "\xcc\x81"}));

struct MatchCase {
    const char* name;
    Hotkey hotkey;
    KeyboardLayoutKind layout;
    std::int64_t pressedKeyCode;
    HotkeyModifiers pressedModifiers;
    bool matches;
};

class HotkeyMatches : public testing::TestWithParam<MatchCase> { };

TEST_P(HotkeyMatches, FollowsKeyCodeCharacterAndExactModifiers)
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
    Table, HotkeyMatches,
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

TEST(Hotkey, KeyCodesAreTheKeysThatCanMatch)
{
    EXPECT_EQ(Hotkey{}.keyCodes(qwertz), (std::set<std::int64_t>{10, 50}));
    EXPECT_EQ((Hotkey{"z", std::nullopt, none}.keyCodes(qwertz)), (std::set<std::int64_t>{16}));
    EXPECT_EQ((Hotkey{"z", 40, none}.keyCodes(qwertz)), (std::set<std::int64_t>{40}));
    EXPECT_TRUE((Hotkey{"\x1b", std::nullopt, none}.keyCodes(qwertz)).empty());
}

// Both capture paths match the hotkey normalised, as the window may give it
// as typed or shown.
TEST(Hotkey, NormalizedKeepsKeyCodeAndModifiers)
{
    EXPECT_EQ((Hotkey{"Shift+K ", 40, command}.normalized()), (Hotkey{"k", 40, command}));
    EXPECT_EQ((Hotkey{"", std::nullopt, none}.normalized()), Hotkey{});
}

} // namespace
