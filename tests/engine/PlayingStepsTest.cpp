#include "engine/ControlKey.h"
#include "engine/PhysicalKeyMapper.h"
#include "engine/PlayingSteps.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using PlayingSteps::Direction;

struct VelocityStep {
    std::int64_t from;
    Direction direction;
    std::int64_t to;
};

class VelocityLadder : public testing::TestWithParam<VelocityStep> {};

TEST_P(VelocityLadder, StepsToTheNextRungThatWay)
{
    EXPECT_EQ(PlayingSteps::velocity(GetParam().from, GetParam().direction), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VelocityLadder,
    testing::Values(VelocityStep{64, Direction::up, 80}, VelocityStep{64, Direction::down, 48},
                    // Between rungs: the nearest rung in the direction.
                    VelocityStep{100, Direction::up, 112}, VelocityStep{100, Direction::down, 96},
                    VelocityStep{112, Direction::up, 127}, VelocityStep{120, Direction::down, 112},
                    // At and beyond the ends.
                    VelocityStep{127, Direction::up, 127}, VelocityStep{16, Direction::down, 16},
                    VelocityStep{1, Direction::up, 16}, VelocityStep{1, Direction::down, 16},
                    VelocityStep{500, Direction::down, 127}, VelocityStep{500, Direction::up, 127},
                    VelocityStep{std::numeric_limits<std::int64_t>::min(), Direction::up, 16}));

TEST(PlayingSteps, WithinStopsAtTheEndsAndStepsBackIntoTheRange)
{
    EXPECT_EQ(PlayingSteps::within(0, Direction::up, -2, 3), 1);
    EXPECT_EQ(PlayingSteps::within(3, Direction::up, -2, 3), 3);
    EXPECT_EQ(PlayingSteps::within(-2, Direction::down, -2, 3), -2);
    EXPECT_EQ(PlayingSteps::within(9, Direction::up, -2, 3), 3);
    EXPECT_EQ(PlayingSteps::within(-9, Direction::up, -2, 3), -2);
    EXPECT_EQ(PlayingSteps::within(std::numeric_limits<std::int64_t>::max(), Direction::up, 0, 127), 127);
}

struct ControlKeyCode {
    std::int64_t keyCode;
    bool shift;
    std::optional<ControlKey> key;
};

class ControlKeyCodes : public testing::TestWithParam<ControlKeyCode> {};

TEST_P(ControlKeyCodes, NameTheKeyAndComeBackFromItsIdentifier)
{
    const auto identifier = ControlKeys::identifier(GetParam().keyCode, GetParam().shift);
    ASSERT_EQ(identifier.has_value(), GetParam().key.has_value());
    if (identifier) {
        EXPECT_EQ(ControlKeys::fromIdentifier(*identifier), GetParam().key);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ControlKeyCodes,
    testing::Values(ControlKeyCode{49, false, ControlKey::sustain}, ControlKeyCode{49, true, ControlKey::sustain},
                    ControlKeyCode{123, false, ControlKey::octaveDown},
                    ControlKeyCode{124, false, ControlKey::octaveUp},
                    ControlKeyCode{123, true, ControlKey::melodyOctaveDown},
                    ControlKeyCode{124, true, ControlKey::melodyOctaveUp},
                    ControlKeyCode{126, false, ControlKey::velocityUp},
                    ControlKeyCode{125, true, ControlKey::velocityDown},
                    ControlKeyCode{116, false, ControlKey::programUp},
                    ControlKeyCode{121, false, ControlKey::programDown},
                    // Return, Tab and a letter are none of them.
                    ControlKeyCode{36, false, std::nullopt}, ControlKeyCode{48, false, std::nullopt},
                    ControlKeyCode{0, false, std::nullopt}));

// No identifier of a note key in either layout is taken for a control key.
TEST(ControlKeys, NoNoteKeyPlaysAsOne)
{
    for (const auto layout : {KeyboardLayoutKind::qwerty, KeyboardLayoutKind::qwertz}) {
        for (const auto& [code, character] : PhysicalKeyMapper::table(layout)) {
            EXPECT_FALSE(ControlKeys::fromIdentifier(character)) << character;
            EXPECT_EQ(PhysicalKeyMapper::playingKey(code, layout, true), character);
        }
    }
    EXPECT_EQ(PhysicalKeyMapper::playingKey(49, KeyboardLayoutKind::qwertz, false), " ");
}

} // namespace
