#include "engine/ChordDetector.h"

#include <gtest/gtest.h>

namespace {

struct NamedChord {
    std::vector<int> notes;
    bool preferFlats;
    std::string name;
};

class ChordNames : public testing::TestWithParam<NamedChord> {};

TEST_P(ChordNames, DisplayName)
{
    const auto& c = GetParam();
    EXPECT_EQ(ChordDetector::displayName(c.notes, c.preferFlats), c.name);
}

INSTANTIATE_TEST_SUITE_P(Table, ChordNames,
                         testing::Values(NamedChord{{60, 64, 67}, false, "C"},
                                         NamedChord{{64, 67, 72}, false, "C"},
                                         NamedChord{{48, 60, 64, 67}, false, "C"},
                                         NamedChord{{55, 60, 64}, false, "C"},
                                         NamedChord{{57, 60, 64, 67}, false, "Am7"},
                                         NamedChord{{60, 64, 67, 69}, false, "C6"},
                                         NamedChord{{60, 64, 67, 69, 74}, false, "C6/9"},
                                         NamedChord{{60, 64, 67, 71}, false, "Cmaj7"},
                                         NamedChord{{60, 64, 67, 71, 74}, false, "Cmaj9"},
                                         NamedChord{{60, 71, 74, 76}, false, "Cmaj9"},
                                         NamedChord{{57, 60, 64, 67, 71}, false, "Am9"},
                                         NamedChord{{62, 65, 69, 72, 76}, false, "Dm9"},
                                         NamedChord{{60, 64, 67, 70, 74}, false, "C9"},
                                         NamedChord{{60, 64, 67, 70, 74, 77}, false, "C11"},
                                         NamedChord{{60, 64, 67, 71, 74, 77}, false, "Cmaj9 add4"},
                                         NamedChord{{60, 64, 67, 70, 74, 81}, false, "C13"},
                                         NamedChord{{60, 63, 66, 70}, false, "Cm7b5"},
                                         NamedChord{{59, 62, 65, 69}, false, "Bm7b5"},
                                         NamedChord{{60, 63, 66, 69}, false, "Cdim7"},
                                         NamedChord{{60, 64, 68}, false, "Caug"},
                                         NamedChord{{60, 62, 67}, false, "Csus2"},
                                         NamedChord{{60, 65, 67}, false, "Csus4"},
                                         NamedChord{{60, 62, 65}, false, "Csus2add4"},
                                         NamedChord{{60, 62, 65, 67}, false, "Csus2add4"},
                                         NamedChord{{60, 64, 67, 74}, false, "Cadd9"},
                                         NamedChord{{60, 62, 64, 67}, false, "Cadd2"},
                                         NamedChord{{60, 63, 67, 74}, false, "Cm add9"},
                                         NamedChord{{60, 64, 67, 77}, false, "Cadd4"},
                                         NamedChord{{60, 67}, false, "C5"},
                                         NamedChord{{60, 65}, false, "F5"},
                                         NamedChord{{60, 64}, false, "C"},
                                         NamedChord{{60, 63}, false, "Cm"},
                                         NamedChord{{60, 61}, false, "Unknown"},
                                         NamedChord{{60, 66}, false, "Unknown"},
                                         NamedChord{{60}, false, "C4"},
                                         NamedChord{{60, 72}, false, "C4"},
                                         NamedChord{{}, false, "-"},
                                         NamedChord{{61, 65, 68}, false, "C#"},
                                         NamedChord{{61, 65, 68}, true, "Db"},
                                         NamedChord{{66, 70, 73}, false, "F#"},
                                         NamedChord{{66, 70, 73}, true, "Gb"},
                                         NamedChord{{63, 67, 70}, false, "Eb"},
                                         NamedChord{{63, 67, 70}, true, "Eb"},
                                         // Names that spell the notes win over ones that leave some out.
                                         NamedChord{{55, 59, 60, 64}, false, "Cmaj7"},
                                         NamedChord{{64, 67, 70, 72}, false, "C7"},
                                         NamedChord{{64, 67, 71, 72}, false, "Cmaj7"},
                                         NamedChord{{50, 53, 60}, false, "Csus2add4"},
                                         // The tensions of a mode's own chords take their names.
                                         NamedChord{{64, 67, 71, 74, 77}, false, "Em7b9"},
                                         NamedChord{{52, 62, 65, 67}, false, "Em7b9"},
                                         NamedChord{{59, 69, 72, 74}, false, "Bm7b9"},
                                         NamedChord{{59, 62, 65, 69, 72}, false, "Bm7b5b9"},
                                         NamedChord{{59, 62, 65, 69, 72, 76}, false, "Bm11b5b9"},
                                         NamedChord{{57, 60, 63, 67, 71, 74}, false, "Am11b5"},
                                         NamedChord{{52, 55, 59, 62, 65, 69}, false, "Em11b9"},
                                         NamedChord{{53, 64, 67, 69, 71}, false, "Fmaj9#11"},
                                         NamedChord{{53, 57, 60, 64, 71}, false, "Fmaj7#11"},
                                         NamedChord{{53, 57, 60, 63, 67, 71}, false, "F9#11"},
                                         NamedChord{{60, 64, 66, 67, 70}, false, "C7#11"},
                                         NamedChord{{62, 65, 69, 72, 76, 79}, false, "Dm11"},
                                         NamedChord{{62, 65, 69, 72, 76, 83}, false, "Dm13"},
                                         NamedChord{{60, 64, 67, 71, 74, 81}, false, "Cmaj13"},
                                         NamedChord{{55, 59, 62, 65, 68}, false, "G7b9"},
                                         NamedChord{{55, 59, 62, 65, 70}, false, "G7#9"},
                                         NamedChord{{55, 59, 62, 65, 75}, false, "G7b13"},
                                         NamedChord{{55, 59, 62, 65, 68, 72}, false, "G11b9"},
                                         NamedChord{{62, 67, 69, 72}, false, "D7sus4"},
                                         NamedChord{{62, 67, 69, 72, 76}, false, "D9sus4"},
                                         NamedChord{{51, 55, 59, 62, 65}, false, "Ebmaj9#5"},
                                         NamedChord{{56, 60, 63, 67, 71}, false, "Abmaj7#9"},
                                         NamedChord{{59, 62, 65, 68, 72}, false, "Bdim7b9"},
                                         NamedChord{{48, 59, 62, 63, 65}, false, "CmMaj11"},
                                         // The fifth left out.
                                         NamedChord{{60, 64, 74}, false, "Cadd9"},
                                         NamedChord{{60, 62, 64}, false, "Cadd2"},
                                         NamedChord{{48, 59, 62, 63}, false, "CmMaj9"},
                                         NamedChord{{62, 65, 72, 79}, false, "Dm7 add4"},
                                         // Spells its notes, the fifth unplayed, so it keeps its name.
                                         NamedChord{{58, 60, 63, 67}, false, "Bbsus2add4add6"},
                                         // Unordered input with duplicates names the same chord.
                                         NamedChord{{67, 60, 64, 60}, false, "C"},
                                         NamedChord{{61}, true, "Db4"}));

TEST(ChordDetector, DetectGivesRootForTheBassNote)
{
    EXPECT_EQ(ChordDetector::detect({64, 67, 72}), (ChordMatch{"C", 0}));
    EXPECT_EQ(ChordDetector::detect({62}), (ChordMatch{"D4", 2}));
    EXPECT_EQ(ChordDetector::detect({}), std::nullopt);
    EXPECT_EQ(ChordDetector::detect({60, 61}), std::nullopt);
}

TEST(ChordDetector, RequiredIntervalsOfFirstPatternWithSuffix)
{
    EXPECT_EQ(ChordDetector::requiredIntervals("9"), IntervalSet("10010010101"));
    EXPECT_EQ(ChordDetector::requiredIntervals("sus2add4"), IntervalSet("10100101"));
    EXPECT_EQ(ChordDetector::requiredIntervals("nonsense"), IntervalSet("10010001"));
    EXPECT_EQ(ChordDetector::patterns().size(), 59u);
}

TEST(ChordDetector, UpperExtensionMeasuresFromTheRootNote)
{
    // D a ninth above the C.
    EXPECT_TRUE(ChordDetector::usesUpperExtension(2, {60, 64, 67, 74}, 0));
    // D within the octave.
    EXPECT_FALSE(ChordDetector::usesUpperExtension(2, {60, 62, 64, 67}, 0));
    // No C sounds: the nearest pitch class (C# = 1) is the reference.
    EXPECT_TRUE(ChordDetector::usesUpperExtension(2, {61, 74}, 0));
    EXPECT_FALSE(ChordDetector::usesUpperExtension(2, {}, 0));
}
}
