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
                             // The width ratio 0.5 is raised to the readable floor;
                             // the content then scrolls.
                             ScaleCase{640, 520, 805, 0.85}, ScaleCase{1700, 1300, 805, 1.25},
                             ScaleCase{1280, 805, 805, 1.0},
                             // 900 x 718 with both panels open would draw the
                             // captions below 8 px.
                             ScaleCase{900, 718, 1021, 0.85},
                             // The height decides when it is the tighter one.
                             ScaleCase{1280, 1021 * 0.9, 1021, 0.9}, ScaleCase{1152, 805, 805, 0.9}));

struct TargetCase {
    QSize current;
    std::optional<QSize> available;
    qreal preferredHeight;
    std::optional<QSize> target;
};

class TargetSize : public testing::TestWithParam<TargetCase> {};

TEST_P(TargetSize, FollowsTheDesignHeightWithinTheScreen)
{
    const auto& c = GetParam();
    EXPECT_EQ(WindowSizing::targetSize(c.current, c.available, c.preferredHeight), c.target);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, TargetSize,
    testing::Values(
        // Opening the Advanced panel on a large screen grows the window.
        TargetCase{{1280, 805}, QSize(1920, 1400), 909, QSize(1280, 909)},
        // A screen 700 high limits the window to 660, one 540 high to 520,
        // and one smaller than that to its own height.
        TargetCase{{1280, 805}, QSize(1920, 700), 909, QSize(1280, 660)},
        TargetCase{{1280, 805}, QSize(1920, 540), 909, QSize(1280, 520)},
        TargetCase{{683, 384}, QSize(683, 384), 1021, std::nullopt},
        TargetCase{{720, 520}, QSize(683, 384), 1021, QSize(683, 384)},
        // Within 2 points nothing moves.
        TargetCase{{1281, 911}, QSize(1920, 1400), 909, std::nullopt},
        // The height follows the width's scale; the width stays within 1600
        // and within the screen.
        TargetCase{{1700, 805}, QSize(2560, 2000), 1021, QSize(1600, 1276)},
        TargetCase{{1700, 805}, QSize(1366, 2000), 1021, QSize(1366, 1276)},
        TargetCase{{640, 805}, QSize(1920, 1400), 805, QSize(640, 684)},
        // Without a screen the design height is the available height.
        TargetCase{{1280, 805}, std::nullopt, 1021, QSize(1280, 981)}));

struct PlacementCase {
    QRect frame;
    QRect available;
    QRect placed;
};

class PlacedInside : public testing::TestWithParam<PlacementCase> {};

TEST_P(PlacedInside, MovesTheFrameAsLittleAsItTakes)
{
    const auto& c = GetParam();
    EXPECT_EQ(WindowSizing::placedInside(c.frame, c.available), c.placed);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, PlacedInside,
    testing::Values(
        // Grown at the bottom of a screen 1200 high, below a panel 32 high.
        PlacementCase{{320, 197, 1280, 1051}, {0, 32, 1920, 1168}, {320, 149, 1280, 1051}},
        PlacementCase{{320, 197, 1280, 700}, {0, 32, 1920, 1168}, {320, 197, 1280, 700}},
        PlacementCase{{-50, 10, 800, 600}, {0, 32, 1920, 1168}, {0, 32, 800, 600}},
        // Larger than the area: its top left corner stays inside.
        PlacementCase{{100, 100, 800, 600}, {0, 0, 683, 384}, {0, 0, 800, 600}}));

struct LaunchCase {
    QRect available;
    QRect geometry;
};

class LaunchGeometry : public testing::TestWithParam<LaunchCase> {};

TEST_P(LaunchGeometry, IsTheClosedPanelsSizeWithinTheAreaInItsMiddle)
{
    const auto& c = GetParam();
    EXPECT_EQ(WindowSizing::launchGeometry(c.available), c.geometry);
}

INSTANTIATE_TEST_SUITE_P(Screens, LaunchGeometry,
                         testing::Values(LaunchCase{{0, 0, 1920, 1200}, {320, 197, 1280, 805}},
                                         LaunchCase{{0, 27, 1366, 741}, {43, 47, 1280, 701}},
                                         LaunchCase{{0, 0, 683, 384}, {0, 0, 683, 384}}));

TEST(MinimumSize, IsTheDesignMinimumOrTheAvailableAreaWhereThatIsSmaller)
{
    EXPECT_EQ(WindowSizing::minimumSizeWithin(QSize(1366, 741)), QSize(720, 520));
    EXPECT_EQ(WindowSizing::minimumSizeWithin(QSize(683, 384)), QSize(683, 384));
    EXPECT_EQ(WindowSizing::minimumSizeWithin(std::nullopt), QSize(720, 520));
}

TEST(MaximumSize, WithBothPanelsOpenIsAQuarterAboveTheDesignHeight)
{
    EXPECT_EQ(WindowSizing::maximumSize(1021), QSizeF(1600, 1276.25));
}

} // namespace
