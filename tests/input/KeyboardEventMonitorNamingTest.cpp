#include "input/KeyboardEventMonitor.h"

#include <gtest/gtest.h>

namespace {

struct NamingCase {
    const char* name;
    std::int64_t keyCode;
    const char* text;
    KeyboardLayoutKind layout;
    std::optional<const char*> playable;
    std::optional<const char*> hotkey;
};

class KeyNaming : public testing::TestWithParam<NamingCase> { };

std::optional<QString> fromUtf8(std::optional<const char*> text)
{
    return text ? std::optional(QString::fromUtf8(*text)) : std::nullopt;
}

TEST_P(KeyNaming, NamesTheKeyByItsPositionThenByItsText)
{
    const auto& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(KeyboardEventMonitor::playableCharacter(c.keyCode, text, c.layout), fromUtf8(c.playable));
    EXPECT_EQ(KeyboardEventMonitor::hotkeyString(c.keyCode, text, c.layout), fromUtf8(c.hotkey));
}

constexpr auto qwertz = KeyboardLayoutKind::qwertz;
constexpr auto qwerty = KeyboardLayoutKind::qwerty;

INSTANTIATE_TEST_SUITE_P(
    Table, KeyNaming,
    testing::Values(
        // Shift and Caps Lock change the text, never the key's name.
        NamingCase{"shifted_letter", 12, "Q", qwertz, "q", "q"},
        NamingCase{"qwertz_position", 16, "z", qwertz, "z", "z"},
        NamingCase{"qwerty_position", 16, "z", qwerty, "y", "y"},
        NamingCase{"german_letter", 33, "\xc3\x9c", qwertz, "\xc3\xbc", "\xc3\xbc"},
        // The caret key is the hotkey "^" whatever it carries.
        NamingCase{"caret_key", 50, "`", qwerty, "`", "^"},
        NamingCase{"escape", 53, "\x1b", qwertz, "\x1b", "\x1b"},
        NamingCase{"unknown_key_text_lowered", 0x10000 + 94, ">", qwertz, ">", ">"},
        NamingCase{"key_without_text", 96, "", qwertz, std::nullopt, std::nullopt},
        // The keys beside the notes play under identifiers of their own.
        NamingCase{"left_arrow", 123, "", qwertz, "\u2190", std::nullopt},
        NamingCase{"page_down", 121, "", qwerty, "\u21df", std::nullopt},
        NamingCase{"space", 49, " ", qwertz, " ", " "},
        NamingCase{"key_with_longer_text", 0x10000 + 200, "ab", qwertz, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
