#include "window/WindowSizing.h"

#include <gtest/gtest.h>

namespace {

struct DesignHeightCase {
    bool advanced;
    bool settings;
    int height;
};

class DesignHeight : public testing::TestWithParam<DesignHeightCase> {};

TEST_P(DesignHeight, GrowsWithEachOpenPanel)
{
    const auto& c = GetParam();
    EXPECT_EQ(WindowSizing::preferredWindowHeight(c.advanced, c.settings), c.height);
}

INSTANTIATE_TEST_SUITE_P(Panels, DesignHeight,
                         testing::Values(DesignHeightCase{false, false, 805}, DesignHeightCase{true, false, 909},
                                         DesignHeightCase{false, true, 1037}, DesignHeightCase{true, true, 1141}));

struct ScaleCase {
    qreal width;
    qreal height;
    qreal preferredHeight;
    qreal scale;
};

class ScaleFactor : public testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleFactor, IsTheSmallerBoundedRatio)
{
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(WindowSizing::scaleFactor(c.width, c.height, c.preferredHeight), c.scale);
}

INSTANTIATE_TEST_SUITE_P(Windows, ScaleFactor,
                         testing::Values(
                             // The width ratio 0.5 is raised to the floor.
                             ScaleCase{640, 520, 805, 0.58}, ScaleCase{1700, 1300, 805, 1.25},
                             ScaleCase{1280, 805, 805, 1.0},
                             // The height decides when it is the tighter one.
                             ScaleCase{1280, 1021 * 0.8, 1021, 0.8}, ScaleCase{1024, 805, 805, 0.8}));

struct TargetCase {
    QSize current;
    std::optional<int> availableHeight;
    qreal preferredHeight;
    std::optional<QSize> target;
};

class TargetSize : public testing::TestWithParam<TargetCase> {};

TEST_P(TargetSize, FollowsTheDesignHeightWithinTheScreen)
{
    const auto& c = GetParam();
    EXPECT_EQ(WindowSizing::targetSize(c.current, c.availableHeight, c.preferredHeight), c.target);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, TargetSize,
    testing::Values(
        // Opening the Advanced panel on a large screen grows the window.
        TargetCase{{1280, 805}, 1400, 909, QSize(1280, 909)},
        // A screen 700 high limits the window to 660, one 500 high to 520.
        TargetCase{{1280, 805}, 700, 909, QSize(1280, 660)}, TargetCase{{1280, 805}, 500, 909, QSize(1280, 520)},
        // Within 2 points nothing moves.
        TargetCase{{1281, 911}, 1400, 909, std::nullopt},
        // The height follows the width's scale; the width stays within 1600.
        TargetCase{{1700, 805}, 2000, 1021, QSize(1600, 1276)}, TargetCase{{640, 805}, 1400, 805, QSize(640, 467)},
        // Without a screen the design height is the available height.
        TargetCase{{1280, 805}, std::nullopt, 1021, QSize(1280, 981)}));

TEST(MaximumSize, WithBothPanelsOpenIsAQuarterAboveTheDesignHeight)
{
    EXPECT_EQ(WindowSizing::maximumSize(1021), QSizeF(1600, 1276.25));
}

} // namespace
