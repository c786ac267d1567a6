#include "engine/InversionName.h"

#include <gtest/gtest.h>

namespace {

struct InversionCase {
    std::vector<int> notes;
    std::optional<int> bass;
    std::string name;
};

class InversionNames : public testing::TestWithParam<InversionCase> {};

TEST_P(InversionNames, NameTheLowestNoteWhereItIsNotTheRoot)
{
    const auto& c = GetParam();
    EXPECT_EQ(InversionName::displayName(c.notes, c.bass, ScaleEngine::keySpelling(9, "Natural Minor")), c.name);
}

INSTANTIATE_TEST_SUITE_P(Table, InversionNames,
                         testing::Values(InversionCase{{57, 60, 64}, std::nullopt, "Am"},
                                         InversionCase{{60, 64, 69}, std::nullopt, "Am/C"},
                                         InversionCase{{64, 69, 72}, std::nullopt, "Am/E"},
                                         // The bass note is the root below the chord.
                                         InversionCase{{60, 64, 69}, 45, "Am"},
                                         InversionCase{{59, 62, 67}, std::nullopt, "G/B"},
                                         InversionCase{{64, 67, 71, 72}, std::nullopt, "Cmaj7/E"},
                                         InversionCase{{}, std::nullopt, "-"},
                                         InversionCase{{62}, std::nullopt, "D4"}));

} // namespace
