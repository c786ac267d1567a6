#include "controller/KeyboardHighlightResolver.h"

#include <gtest/gtest.h>

namespace {

using namespace KeyboardHighlightResolver;

const KeyboardLayout& qwerty()
{
    return KeyboardLayout::scaleRowsQWERTY();
}

ClavioState majorChords(ChordMode mode)
{
    ClavioState state;
    state.scaleName = "Major";
    state.chordMode = mode;
    state.keyboardLayout = KeyboardLayoutKind::qwerty;
    return state;
}

TEST(KeyboardHighlightResolver, ChordToneKeysInStrumOrder)
{
    // C major seventh from "a": the tones sit on a, d, g and j of the home row.
    EXPECT_EQ(orderedVoicingKeys("A", majorChords(ChordMode::seventh), qwerty()), (KeyList{"a", "d", "g", "j"}));
    // A key outside the layout stands for itself.
    EXPECT_EQ(orderedVoicingKeys(" ", majorChords(ChordMode::triad), qwerty()), KeyList{" "});
}

TEST(KeyboardHighlightResolver, TonesOnOneKeyLightItOnce)
{
    // A pentatonic eleventh from "a" spans two octaves (60 64 69 74 79 84); on a
    // two-key row only a (60) and s (62) can stand for its tones, by pitch
    // class, and each is listed once.
    const KeyboardLayout twoKeys({{{"a", "s"}, 0, "A"}});
    auto state = majorChords(ChordMode::eleventh);
    state.scaleName = "Major Pentatonic";
    EXPECT_EQ(orderedVoicingKeys("a", state, twoKeys), (KeyList{"a", "s"}));
}

TEST(KeyboardHighlightResolver, VisualKeyPrefersTheSourceThenTheNearestKey)
{
    const auto state = majorChords(ChordMode::triad);
    EXPECT_EQ(visualKey(60, "a", state, qwerty()), "a");
    // 64 is played by "/" (bottom row) and "d"; "d" is nearer to "a".
    EXPECT_EQ(visualKey(64, "a", state, qwerty()), "d");
    // From "/" itself the bottom-row key wins.
    EXPECT_EQ(visualKey(64, "/", state, qwerty()), "/");
    // No key plays 61 in C major, and none has its pitch class either.
    EXPECT_EQ(visualKey(61, "a", state, qwerty()), std::nullopt);
    // No key plays 120 exactly; the nearest C stands for it.
    EXPECT_EQ(visualKey(120, "a", state, qwerty()), "a");
}

struct NearestCase {
    KeyList candidates;
    std::string source;
    std::optional<std::string> nearest;
};

class Nearest : public testing::TestWithParam<NearestCase> {};

TEST_P(Nearest, OneRowCountsAs24Columns)
{
    EXPECT_EQ(nearestKey(GetParam().candidates, GetParam().source, qwerty()), GetParam().nearest);
}

INSTANTIATE_TEST_SUITE_P(Table, Nearest,
                         testing::Values(NearestCase{{}, "a", std::nullopt}, NearestCase{{"q", "l"}, "?", "q"},
                                         NearestCase{{"p"}, "a", "p"},
                                         // Nine columns along are nearer than one row up.
                                         NearestCase{{"q", "l"}, "a", "l"},
                                         // Equal distance keeps the earlier candidate.
                                         NearestCase{{"d", "a"}, "s", "d"},
                                         // A candidate without a place is skipped.
                                         NearestCase{{"p", "<", "s"}, "a", "s"},
                                         // A first candidate without a place cannot be replaced.
                                         NearestCase{{"<", "s"}, "a", "<"}));

TEST(KeyboardHighlightResolver, HighlightedKeys)
{
    auto state = majorChords(ChordMode::triad);
    EXPECT_EQ(highlightedKeys({"A"}, state, qwerty()), (KeySet{"a", "d", "g"}));
    state.splitModeEnabled = true;
    // A melody key lights only itself.
    EXPECT_EQ(highlightedKeys({"q", "a"}, state, qwerty()), (KeySet{"a", "d", "g", "q"}));
    state.chordMode = ChordMode::off;
    EXPECT_EQ(highlightedKeys({"Q", "S"}, state, qwerty()), (KeySet{"q", "s"}));
}
}
