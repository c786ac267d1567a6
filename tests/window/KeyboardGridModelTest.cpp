#include "KeyboardGridModel.h"
#include "SystemKeyboardMap.h"

#include <QSignalSpy>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace {

QVariantMap keyAt(const KeyboardGridModel& model, int row, int index)
{
    return model.rows().at(row).toMap().value("keys").toList().at(index).toMap();
}

QStringList column(const KeyboardGridModel& model, const char* field, int index)
{
    QStringList values;
    for (const auto& row : model.rows())
        values.append(row.toMap().value("keys").toList().at(index).toMap().value(field).toString());
    return values;
}

TEST(KeyboardGrid, ShowsTheNumberRowFirstWithGrowingIndents)
{
    KeyboardGridModel model;
    model.setState(ClavioState{});
    ASSERT_EQ(model.rows().size(), 4);
    EXPECT_EQ(column(model, "label", 0), (QStringList{"1", "Q", "A", "Y"}));
    QList<int> indents;
    for (const auto& row : model.rows())
        indents.append(row.toMap().value("indent").toInt());
    EXPECT_EQ(indents, (QList<int>{0, 24, 36, 54}));
}

struct LabelCase {
    const char* key;
    const char* label;
};

class KeyLabel : public testing::TestWithParam<LabelCase> {};

TEST_P(KeyLabel, IsUpperCaseExceptSharpS)
{
    EXPECT_EQ(KeyboardGridModel::displayLabel(QString::fromUtf8(GetParam().key)), QString::fromUtf8(GetParam().label));
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyLabel,
                         testing::Values(LabelCase{"q", "Q"}, LabelCase{"\u00df", "\u00df"},
                                         LabelCase{"\u00fc", "\u00dc"}, LabelCase{",", ","}));

TEST(KeyboardGrid, NamesTheSingleNoteEvenWithChordsOn)
{
    ClavioState state;
    state.chordMode = ChordMode::seventh;
    KeyboardGridModel model;
    model.setState(state);
    // "a" is the first key of the home row, which plays the base C.
    EXPECT_EQ(keyAt(model, 2, 0).value("note").toString(), QStringLiteral("C"));
}

TEST(KeyboardGrid, NamesNotesWithFlatsInFlatKeys)
{
    ClavioState state;
    state.rootSemitone = 5; // F major has B flat.
    state.scaleName = "Major";
    KeyboardGridModel model;
    model.setState(state);
    EXPECT_EQ(keyAt(model, 2, 3).value("note").toString(), QStringLiteral("Bb"));
}

TEST(KeyboardGrid, MarksOnlyTheUpperRowsAsMelodyInSplitMode)
{
    ClavioState state;
    KeyboardGridModel model;
    model.setState(state);
    EXPECT_EQ(column(model, "isMelody", 0), (QStringList{"false", "false", "false", "false"}));
    state.splitModeEnabled = true;
    model.setState(state);
    EXPECT_EQ(column(model, "isMelody", 0), (QStringList{"true", "true", "false", "false"}));
}

TEST(KeyboardGrid, FollowsTheLayout)
{
    ClavioState state;
    state.keyboardLayout = KeyboardLayoutKind::qwerty;
    KeyboardGridModel model;
    model.setState(state);
    EXPECT_EQ(column(model, "label", 0), (QStringList{"1", "Q", "A", "Z"}));
    EXPECT_EQ(keyAt(model, 1, 5).value("key").toString(), QStringLiteral("y"));
}

TEST(KeyboardGrid, RebuildsOnlyWhenTheSettingsChange)
{
    KeyboardGridModel model;
    QSignalSpy changes(&model, &KeyboardGridModel::rowsChanged);
    model.setState(ClavioState{});
    model.setState(ClavioState{});
    EXPECT_EQ(changes.count(), 1);
}

// A keyboard map that types only on the keys a test gives it.
class GivenKeyboardMap : public SystemKeyboardMap {
public:
    std::map<std::int64_t, QString> keycaps;

    std::optional<QString> keycap(std::int64_t keyCode) const override
    {
        const auto keycap = keycaps.find(keyCode);
        return keycap != keycaps.end() ? std::optional(keycap->second) : std::nullopt;
    }
    std::optional<KeyboardLayoutKind> layoutKind() const override { return std::nullopt; }

    void switchTo(std::map<std::int64_t, QString> next)
    {
        keycaps = std::move(next);
        emit changed();
    }
};

TEST(KeyboardGrid, LabelsKeysFromTheKeyboardMapAndTheRestFromTheLayout)
{
    GivenKeyboardMap map;
    map.keycaps = {{12, "a"}, {27, "\u00df"}};
    KeyboardGridModel model;
    model.setState(ClavioState{});
    model.setKeyboardMap(&map);
    // Code 12 is the Q row's first key, code 27 the number row's eleventh.
    EXPECT_EQ(keyAt(model, 1, 0).value("label").toString(), QStringLiteral("A"));
    EXPECT_EQ(keyAt(model, 1, 0).value("key").toString(), QStringLiteral("q"));
    EXPECT_EQ(keyAt(model, 0, 10).value("label").toString(), QStringLiteral("\u00df"));
    EXPECT_EQ(keyAt(model, 1, 1).value("label").toString(), QStringLiteral("W"));

    QSignalSpy changes(&model, &KeyboardGridModel::rowsChanged);
    map.switchTo({{12, "\u00e9"}});
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(keyAt(model, 1, 0).value("label").toString(), QStringLiteral("\u00c9"));
    EXPECT_EQ(keyAt(model, 0, 10).value("label").toString(), QStringLiteral("\u00df"));
}

} // namespace
