#include "engine/KeyboardLayout.h"
#include "engine/KeyIdentifier.h"
#include "engine/PhysicalKeyMapper.h"

#include <gtest/gtest.h>

namespace {

struct PlaceCase {
    KeyboardLayoutKind layout;
    std::string key;
    std::int64_t row;
    std::int64_t index;
    std::int64_t octave;
};

class Positions : public testing::TestWithParam<PlaceCase> {};

TEST_P(Positions, KeyHasItsPlace)
{
    const auto& c = GetParam();
    const auto position = KeyboardLayout::forKind(c.layout).position(c.key);
    ASSERT_TRUE(position.has_value()) << c.key;
    EXPECT_EQ(position->key, KeyIdentifier::lowercased(c.key));
    EXPECT_EQ(position->rowIndex, c.row);
    EXPECT_EQ(position->indexInRow, c.index);
    EXPECT_EQ(position->rowOctaveOffset, c.octave);
}

INSTANTIATE_TEST_SUITE_P(Table, Positions,
                         testing::Values(PlaceCase{KeyboardLayoutKind::qwerty, "Q", 2, 0, 1},
                                         PlaceCase{KeyboardLayoutKind::qwerty, "q", 2, 0, 1},
                                         PlaceCase{KeyboardLayoutKind::qwertz, "z", 2, 5, 1},
                                         PlaceCase{KeyboardLayoutKind::qwertz, "y", 0, 0, -1},
                                         PlaceCase{KeyboardLayoutKind::qwerty, "y", 2, 5, 1},
                                         PlaceCase{KeyboardLayoutKind::qwerty, "z", 0, 0, -1},
                                         PlaceCase{KeyboardLayoutKind::qwerty, "]", 2, 11, 1},
                                         PlaceCase{KeyboardLayoutKind::qwerty, "=", 3, 11, 2},
                                         PlaceCase{KeyboardLayoutKind::qwertz, "+", 2, 11, 1},
                                         PlaceCase{KeyboardLayoutKind::qwertz, "\u00b4", 3, 11, 2},
                                         // Upper-case umlauts and the capital sharp s map too.
                                         PlaceCase{KeyboardLayoutKind::qwertz, "\u00d6", 1, 9, 0},
                                         PlaceCase{KeyboardLayoutKind::qwertz, "\u00c4", 1, 10, 0},
                                         PlaceCase{KeyboardLayoutKind::qwertz, "\u00dc", 2, 10, 1},
                                         PlaceCase{KeyboardLayoutKind::qwertz, "\u1e9e", 3, 10, 2},
                                         PlaceCase{KeyboardLayoutKind::qwerty, "\u212a", 1, 7, 0}));

TEST(KeyboardLayout, KeysWithoutPlace)
{
    // "\u0130" lowers to i with a dot above, which is no key.
    for (const char* key : {" ", "\t", "<", "\\", "", "\xff", "\u0130"})
        EXPECT_FALSE(KeyboardLayout::scaleRowsQWERTY().position(key)) << key;
    EXPECT_FALSE(KeyboardLayout::scaleRowsQWERTY().position("\u00f6"));
}

TEST(KeyboardLayout, EachLayoutHas45Keys)
{
    for (const auto kind : KeyboardLayoutKinds::allCases) {
        const auto& layout = KeyboardLayout::forKind(kind);
        EXPECT_EQ(layout.positions.size(), 45u);
        std::size_t keys = 0;
        for (const auto& row : layout.rows)
            keys += row.keys.size();
        EXPECT_EQ(keys, 45u);
    }
}

TEST(KeyboardLayout, DuplicateKeyKeepsItsLastPlace)
{
    const KeyboardLayout layout({{{"a", "B"}, 0, "x"}, {{"b"}, 1, "y"}});
    EXPECT_EQ(layout.position("b"), (KeyPosition{"b", 1, 0, 1}));
}

TEST(KeyboardLayoutKind, RawValues)
{
    EXPECT_EQ(KeyboardLayoutKinds::fromRawValue("QWERTY"), KeyboardLayoutKind::qwerty);
    EXPECT_EQ(KeyboardLayoutKinds::fromRawValue("qwerty"), std::nullopt);
    EXPECT_EQ(KeyboardLayoutKinds::displayText(KeyboardLayoutKind::qwertz), "QWERTZ (German)");
}

TEST(PhysicalKeyMapper, TablesCoverEveryLayoutKey)
{
    EXPECT_EQ(PhysicalKeyMapper::character(16, KeyboardLayoutKind::qwerty), "y");
    EXPECT_EQ(PhysicalKeyMapper::character(16, KeyboardLayoutKind::qwertz), "z");
    EXPECT_EQ(PhysicalKeyMapper::character(27, KeyboardLayoutKind::qwerty), "-");
    EXPECT_EQ(PhysicalKeyMapper::character(27, KeyboardLayoutKind::qwertz), "\u00df");
    for (const auto code : {10, 42, 50, -1, 48})
        EXPECT_EQ(PhysicalKeyMapper::character(code, KeyboardLayoutKind::qwerty), std::nullopt);
    for (const auto kind : KeyboardLayoutKinds::allCases) {
        const auto& table = kind == KeyboardLayoutKind::qwerty ? PhysicalKeyMapper::qwerty()
                                                               : PhysicalKeyMapper::qwertz();
        std::set<std::string> characters;
        for (const auto& [code, character] : table) {
            EXPECT_TRUE(KeyboardLayout::forKind(kind).position(character)) << character;
            characters.insert(character);
        }
        EXPECT_EQ(characters.size(), 45u);
    }
}
}
