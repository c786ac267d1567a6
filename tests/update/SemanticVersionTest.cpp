#include "update/SemanticVersion.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct ParseCase {
    const char* text;
    // Nothing when the text is no version.
    std::optional<SemanticVersion> version;
};

class SemanticVersionParsing : public testing::TestWithParam<ParseCase> {};

TEST_P(SemanticVersionParsing, ReadsTheVersionOrNothing)
{
    EXPECT_EQ(SemanticVersion::parse(GetParam().text), GetParam().version) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SemanticVersionParsing,
    testing::Values(ParseCase{" v1.2.3\n", SemanticVersion{1, 2, 3, {}}},
                    ParseCase{"\u00a01.2.3\u2028", SemanticVersion{1, 2, 3, {}}},
                    ParseCase{"V1.2.3", {}}, ParseCase{"1.2", {}}, ParseCase{"1.2.3.4", {}},
                    ParseCase{"1..3", {}}, ParseCase{"1.2.x", {}}, ParseCase{"1.2.3-", {}},
                    ParseCase{"1.2.-3", {}}, ParseCase{"1.2.+3", {}}, ParseCase{"", {}},
                    ParseCase{"1.2.99999999999999999999", {}},
                    ParseCase{"1.2.3+build.7", SemanticVersion{1, 2, 3, {}}},
                    ParseCase{"1.2.3-beta.2+exp", SemanticVersion{1, 2, 3, "beta.2"}},
                    ParseCase{"1.2.3-rc-1", SemanticVersion{1, 2, 3, "rc-1"}},
                    ParseCase{"01.002.3", SemanticVersion{1, 2, 3, {}}},
                    ParseCase{"9223372036854775807.0.0", SemanticVersion{9223372036854775807, 0, 0, {}}}));

TEST(SemanticVersion, TextFormHasNoLeadingZerosAndNoBuildMetadata)
{
    EXPECT_EQ(SemanticVersion::parse("v01.02.003-rc.01+build")->description(), "1.2.3-rc.01");
    EXPECT_EQ(SemanticVersion::parse("1.10.0")->description(), "1.10.0");
}

TEST(SemanticVersion, OrdersEachListedVersionBelowTheNext)
{
    const std::vector<const char*> ascending{"1.0.0-alpha",  "1.0.0-alpha.1", "1.0.0-alpha.beta",
                                             "1.0.0-beta.2", "1.0.0-beta.11", "1.0.0-rc.1",
                                             "1.0.0",        "1.2.3",         "1.10.0"};
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        for (std::size_t j = 0; j < ascending.size(); ++j) {
            const auto left = *SemanticVersion::parse(ascending[i]);
            const auto right = *SemanticVersion::parse(ascending[j]);
            EXPECT_EQ(left < right, i < j) << ascending[i] << " < " << ascending[j];
            EXPECT_EQ(left >= right, i >= j) << ascending[i] << " >= " << ascending[j];
        }
    }
}

struct OrderCase {
    const char* lower;
    const char* higher;
};

class SemanticVersionPrereleaseOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(SemanticVersionPrereleaseOrder, OrdersTheFirstBelowTheSecond)
{
    const auto lower = *SemanticVersion::parse(GetParam().lower);
    const auto higher = *SemanticVersion::parse(GetParam().higher);
    EXPECT_TRUE(lower < higher);
    EXPECT_FALSE(higher < lower);
    EXPECT_TRUE(higher > lower);
    EXPECT_TRUE(lower <= higher);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SemanticVersionPrereleaseOrder,
    testing::Values(
        // Upper-case letters have the lower codes.
        OrderCase{"1.0.0-Beta", "1.0.0-alpha"},
        // A numeric identifier orders below any other, also a negative one.
        OrderCase{"1.0.0-99", "1.0.0-a"}, OrderCase{"1.0.0--1", "1.0.0-0"},
        // An empty identifier is text, and orders below any other text.
        OrderCase{"1.0.0-a..b", "1.0.0-a.a"}, OrderCase{"1.0.0-rc", "1.0.0-rc."},
        // The numbers decide before the prerelease does.
        OrderCase{"1.0.0-rc.1", "1.0.1-alpha"}, OrderCase{"2.0.0", "10.0.0"},
        // Composed and decomposed accents are one text; after them, code points.
        OrderCase{"1.0.0-\u00e9a", "1.0.0-e\u0301b"}, OrderCase{"1.0.0-z", "1.0.0-\u00e9"}));

TEST(SemanticVersion, EqualNumbersWrittenDifferentlyNeitherOrderNorEqual)
{
    const auto zeroPadded = *SemanticVersion::parse("1.0.0-alpha.01");
    const auto plain = *SemanticVersion::parse("1.0.0-alpha.1");
    EXPECT_FALSE(zeroPadded < plain);
    EXPECT_FALSE(plain < zeroPadded);
    EXPECT_NE(zeroPadded, plain);
    EXPECT_TRUE(zeroPadded <= plain && zeroPadded >= plain);
}

} // namespace
