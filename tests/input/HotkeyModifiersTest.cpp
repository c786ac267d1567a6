#include "HotkeyModifiers.h"

#include <gtest/gtest.h>

namespace {

struct PrefixCase {
    HotkeyModifiers modifiers;
    const char* prefix;
};

class DisplayPrefix : public testing::TestWithParam<PrefixCase> { };

TEST_P(DisplayPrefix, NamesEachModifierInTheFixedOrder)
{
    EXPECT_EQ(GetParam().modifiers.displayPrefix(), QString::fromUtf8(GetParam().prefix));
}

INSTANTIATE_TEST_SUITE_P(
    Table, DisplayPrefix,
    testing::Values(PrefixCase{HotkeyModifiers(), ""}, PrefixCase{HotkeyModifiers::command, "Super+"},
                    PrefixCase{HotkeyModifiers::command | HotkeyModifiers::shift, "Shift+Super+"},
                    PrefixCase{HotkeyModifiers::shift | HotkeyModifiers::option | HotkeyModifiers::control,
                               "Ctrl+Alt+Shift+"},
                    PrefixCase{HotkeyModifiers(15), "Ctrl+Alt+Shift+Super+"},
                    // Bits outside the four members show nothing.
                    PrefixCase{HotkeyModifiers(16 | 4), "Alt+"}));

} // namespace
