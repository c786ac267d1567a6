#include "engine/HotkeyKey.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
    const char* stored;
    const char* normalized;
};

class HotkeyKeyNormalized : public testing::TestWithParam<KeyCase> { };

TEST_P(HotkeyKeyNormalized, KeepsTheLastCharacterLowerCased)
{
    EXPECT_EQ(HotkeyKey::normalized(GetParam().stored), GetParam().normalized);
}

// A stored key is normalised again when it is read back, so a second pass
// must give the same key.
TEST_P(HotkeyKeyNormalized, IsItsOwnNormalForm)
{
    const std::string once = HotkeyKey::normalized(GetParam().stored);
    EXPECT_EQ(HotkeyKey::normalized(once), once);
}

INSTANTIATE_TEST_SUITE_P(Table, HotkeyKeyNormalized,
                         testing::Values(KeyCase{"  A \n", "a"}, KeyCase{"ab", "b"}, KeyCase{"   ", "^"},
                                         KeyCase{"", "^"}, KeyCase{"\t\r\n", "^"}, KeyCase{"^", "^"},
                                         KeyCase{"\xc3\x84", "\xc3\xa4"},
                                         // "E" with a combining acute accent is one character.
                                         KeyCase{"xE\xcc\x81", "e\xcc\x81"},
                                         // A combining mark after a space joins the space.
                                         KeyCase{"x \xcc\x81", "\xcc\x81"}));

} // namespace
