#include "input/LinuxKeyCodes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct KeyCodeCase {
    const char* key;
    std::uint32_t xkbKeyCode;
    std::int64_t projectKeyCode;
};

class LinuxKeyCodeTranslation : public testing::TestWithParam<KeyCodeCase> { };

TEST_P(LinuxKeyCodeTranslation, NamesTheKeyByTheProjectsCode)
{
    EXPECT_EQ(LinuxKeyCodes::toProjectKeyCode(GetParam().xkbKeyCode), GetParam().projectKeyCode);
    EXPECT_EQ(LinuxKeyCodes::toXkbKeyCode(GetParam().projectKeyCode), GetParam().xkbKeyCode);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LinuxKeyCodeTranslation,
    testing::Values(KeyCodeCase{"q", 24, 12}, KeyCodeCase{"a", 38, 0}, KeyCodeCase{"1", 10, 18},
                    KeyCodeCase{"5", 14, 23}, KeyCodeCase{"6", 15, 22},
                    // The key right of "t", "y" on QWERTY and "z" on QWERTZ.
                    KeyCodeCase{"y position", 29, 16}, KeyCodeCase{"z position", 52, 6},
                    // Left of "1" on ANSI and ISO keyboards alike.
                    KeyCodeCase{"grave", 49, 50}, KeyCodeCase{"backslash", 51, 42}, KeyCodeCase{"return", 36, 36},
                    KeyCodeCase{"space", 65, 49}, KeyCodeCase{"escape", 9, 53}, KeyCodeCase{"f5", 71, 96},
                    KeyCodeCase{"left arrow", 113, 123},
                    // The ISO key beside the left Shift is not the "^" key.
                    KeyCodeCase{"iso extra key", 94, LinuxKeyCodes::unmappedBase + 94},
                    KeyCodeCase{"left shift", 50, LinuxKeyCodes::unmappedBase + 50}),
    [](const auto& info) {
        std::string name = info.param.key;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(LinuxKeyCodes, EveryLinuxKeyTranslatesBackToItself)
{
    for (std::uint32_t xkbKeyCode = 8; xkbKeyCode < 1024; ++xkbKeyCode)
        EXPECT_EQ(LinuxKeyCodes::toXkbKeyCode(LinuxKeyCodes::toProjectKeyCode(xkbKeyCode)), xkbKeyCode);
}

TEST(LinuxKeyCodes, ProjectCodesNoLinuxKeyProducesNameNoKey)
{
    // 10 is the key left of "1" on ISO keyboards elsewhere; Linux reports it as 50.
    EXPECT_EQ(LinuxKeyCodes::toXkbKeyCode(10), std::nullopt);
    EXPECT_EQ(LinuxKeyCodes::toXkbKeyCode(LinuxKeyCodes::unmappedBase + (std::int64_t{1} << 40)), std::nullopt);
}

} // namespace
