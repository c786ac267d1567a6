#include "engine/KeyIdentifier.h"

#include <gtest/gtest.h>

namespace {

struct LowerCase {
    std::string key;
    std::string lowered;
};

class Lowercasing : public testing::TestWithParam<LowerCase> {};

TEST_P(Lowercasing, FollowsUnicodesDefaultMapping)
{
    EXPECT_EQ(KeyIdentifier::lowercased(GetParam().key), GetParam().lowered);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Lowercasing,
    testing::Values(LowerCase{"Q", "q"}, LowerCase{"q", "q"}, LowerCase{";", ";"},
                    // Latin: the QWERTZ letters, capital sharp s, and the KELVIN SIGN, which is a K.
                    LowerCase{"\u00d6", "\u00f6"}, LowerCase{"\u00df", "\u00df"}, LowerCase{"\u1e9e", "\u00df"},
                    LowerCase{"\u212a", "k"},
                    // Capital I with dot above keeps its dot: i and a combining dot, never the dotless i.
                    LowerCase{"\u0130", "i\u0307"},
                    // Greek, Cyrillic, Armenian, Georgian, and a Deseret letter beyond 16 bits.
                    LowerCase{"\u03a3", "\u03c3"}, LowerCase{"\u0416", "\u0436"}, LowerCase{"\u0531", "\u0561"},
                    LowerCase{"\u10a0", "\u2d00"}, LowerCase{"\U00010400", "\U00010428"},
                    // Without case: an emoji, the QWERTZ acute accent, CJK.
                    LowerCase{"\U0001f3b9", "\U0001f3b9"}, LowerCase{"\u00b4", "\u00b4"},
                    LowerCase{"\u6c34", "\u6c34"},
                    // A two-character text is lowered whole, with the final sigma in context.
                    LowerCase{"AB", "ab"}, LowerCase{"\u039f\u03a3", "\u03bf\u03c2"},
                    // Malformed UTF-8 and the empty text pass through.
                    LowerCase{"\xc3", "\xc3"}, LowerCase{"", ""}));

} // namespace
