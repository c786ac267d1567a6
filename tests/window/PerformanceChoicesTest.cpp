#include "engine/ChordVoicing.h"
#include "engine/ClavioState.h"
#include "engine/ScaleEngine.h"
#include "window/PerformanceChoices.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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

QStringList numbers(int first, int last)
{
    QStringList texts;
    for (int number = first; number <= last; ++number)
        texts << QString::number(number);
    return texts;
}

struct MenuCase {
    const char* name;
    std::function<QVariantList()> entries;
    QStringList texts;
    QVariantList values;
};

QVariantList intValues(int first, int last)
{
    QVariantList values;
    for (int value = first; value <= last; ++value)
        values << value;
    return values;
}

// Every menu lists its entries in order, each with the text shown and the
// value the setting stores, an int for the integer settings.
TEST(Menus, OfferTheirEntriesInOrder)
{
    const std::vector<MenuCase> cases{
        {"roots", &PerformanceChoices::roots,
         {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"}, intValues(0, 11)},
        {"octaves", &PerformanceChoices::octaves, {"-2", "-1", "0", "+1", "+2", "+3"}, intValues(-2, 3)},
        {"melody octaves", &PerformanceChoices::melodyOctaves, {"-2", "-1", "0", "+1", "+2"}, intValues(-2, 2)},
        {"channels", &PerformanceChoices::channels, numbers(1, 16), intValues(1, 16)},
        {"note limits", &PerformanceChoices::noteLimits, QStringList{"Off"} + numbers(1, 16), intValues(0, 16)},
        {"bass depths", &PerformanceChoices::bassDepths, {"-1", "-2"}, intValues(1, 2)},
        {"smooth centres", &PerformanceChoices::smoothCenters,
         {"C3",  "C#3", "D3", "D#3", "E3", "F3", "F#3", "G3", "G#3", "A3", "A#3", "B3", "C4",
          "C#4", "D4",  "D#4", "E4", "F4", "F#4", "G4", "G#4", "A4", "A#4", "B4", "C5", "C#5",
          "D5",  "D#5", "E5", "F5", "F#5", "G5", "G#5", "A5", "A#5", "B5", "C6"},
         intValues(48, 84)},
    };
    for (const auto& c : cases) {
        QStringList texts;
        QVariantList values;
        for (const QVariant& entry : c.entries()) {
            texts << entry.toMap().value("text").toString();
            values << entry.toMap().value("value");
        }
        EXPECT_EQ(texts, c.texts) << c.name;
        EXPECT_EQ(values, c.values) << c.name;
        for (const QVariant& value : values)
            EXPECT_STREQ(value.metaType().name(), "int") << c.name;
    }
    // The scales the engine plays, stored by name.
    QVariantList scales;
    for (const auto& scale : ScaleEngine::scales())
        scales << QVariantMap{{"text", QString::fromStdString(scale.name)}, {"value", QString::fromStdString(scale.name)}};
    EXPECT_EQ(PerformanceChoices::scales(), scales);
}

struct RangeCase {
    const char* name;
    SettingRange range;
    SettingRange expected;
};

// Each slider spans its setting as before and resets to the value fresh
// settings hold.
TEST(Sliders, SpanTheirSettingAndResetToAFreshValue)
{
    const std::vector<RangeCase> cases{
        {"velocity", PerformanceChoices::velocityRange(), {1, 127, 100}},
        {"humanize", PerformanceChoices::humanizeRange(), {0, 30, 7}},
        {"strum", PerformanceChoices::strumRange(), {-50, 50, 0}},
        {"complexity", PerformanceChoices::complexityRange(), {0, 100, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.range.from, c.expected.from) << c.name;
        EXPECT_EQ(c.range.to, c.expected.to) << c.name;
        EXPECT_EQ(c.range.defaultValue, c.expected.defaultValue) << c.name;
    }
}

// The velocity slider's ends are the velocities the engine plays: a value
// beyond them plays as the end.
TEST(Sliders, VelocitySpansWhatTheEnginePlays)
{
    const SettingRange range = PerformanceChoices::velocityRange();
    const auto played = [](std::int64_t velocity) {
        ClavioState state;
        state.velocity = velocity;
        state.humanizeVelocity = 0;
        return ChordVoicing::humanizedVelocity(state, systemUniformDraw());
    };
    EXPECT_EQ(played(range.from), range.from);
    EXPECT_EQ(played(range.from - 1), range.from);
    EXPECT_EQ(played(range.to), range.to);
    EXPECT_EQ(played(range.to + 1), range.to);
}

} // namespace
