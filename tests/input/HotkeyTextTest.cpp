#include "input/HotkeyText.h"

#include <gtest/gtest.h>

namespace {

struct PrefixCase {
    HotkeyModifiers modifiers;
    const char* prefix;
};

class DisplayPrefix : public testing::TestWithParam<PrefixCase> { };

TEST_P(DisplayPrefix, NamesEachModifierInTheFixedOrder)
{
    EXPECT_EQ(HotkeyText::modifiersPrefix(GetParam().modifiers), QString::fromUtf8(GetParam().prefix));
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

struct QtModifiersCase {
    Qt::KeyboardModifiers qtModifiers;
    HotkeyModifiers modifiers;
};

class FromQtModifiers : public testing::TestWithParam<QtModifiersCase> { };

TEST_P(FromQtModifiers, TakesTheFourModifiersOnly)
{
    EXPECT_EQ(HotkeyText::modifiersFromQt(GetParam().qtModifiers), GetParam().modifiers);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FromQtModifiers,
    testing::Values(QtModifiersCase{Qt::NoModifier, HotkeyModifiers()},
                    QtModifiersCase{Qt::ControlModifier, HotkeyModifiers::control},
                    QtModifiersCase{Qt::AltModifier, HotkeyModifiers::option},
                    QtModifiersCase{Qt::MetaModifier, HotkeyModifiers::command},
                    QtModifiersCase{Qt::ShiftModifier | Qt::MetaModifier, HotkeyModifiers::shift | HotkeyModifiers::command},
                    QtModifiersCase{Qt::KeypadModifier | Qt::GroupSwitchModifier | Qt::ShiftModifier,
                                    HotkeyModifiers::shift}));

} // namespace
