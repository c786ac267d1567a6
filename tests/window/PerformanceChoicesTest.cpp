#include "window/PerformanceChoices.h"

#include <gtest/gtest.h>

namespace {

struct ShapeCase {
    int complexity;
    const char* name;
};

class ChordShapeName : public testing::TestWithParam<ShapeCase> {};

TEST_P(ChordShapeName, ChangesAtEachThreshold)
{
    EXPECT_EQ(PerformanceChoices::chordShapeName(GetParam().complexity), QString::fromLatin1(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Complexities, ChordShapeName,
                         testing::Values(ShapeCase{0, "Triad"}, ShapeCase{24, "Triad"}, ShapeCase{25, "Inverted"},
                                         ShapeCase{39, "Inverted"}, ShapeCase{40, "Tenth"}, ShapeCase{64, "Tenth"},
                                         ShapeCase{65, "Seventh"}, ShapeCase{79, "Seventh"}, ShapeCase{80, "Ninth"},
                                         ShapeCase{93, "Ninth"}, ShapeCase{94, "Eleventh"},
                                         ShapeCase{100, "Eleventh"}));

struct OctaveCase {
    int offset;
    const char* label;
};

class OctaveLabel : public testing::TestWithParam<OctaveCase> {};

TEST_P(OctaveLabel, SignsOnlyRaisedOctaves)
{
    EXPECT_EQ(PerformanceChoices::octaveLabel(GetParam().offset), QString::fromLatin1(GetParam().label));
}

INSTANTIATE_TEST_SUITE_P(Offsets, OctaveLabel,
                         testing::Values(OctaveCase{2, "+2"}, OctaveCase{0, "0"}, OctaveCase{-1, "-1"}));

TEST(KeyboardLayouts, ShowTheirDisplayTextAndStoreTheirRawValueInMenuOrder)
{
    const auto entries = PerformanceChoices::keyboardLayouts();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].toMap().value("text").toString(), QStringLiteral("QWERTZ (German)"));
    EXPECT_EQ(entries[0].toMap().value("value").toString(), QStringLiteral("QWERTZ"));
    EXPECT_EQ(entries[1].toMap().value("text").toString(), QStringLiteral("QWERTY"));
    EXPECT_EQ(entries[1].toMap().value("value").toString(), QStringLiteral("QWERTY"));
}

} // namespace
