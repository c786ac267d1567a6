#include "input/SystemKeyboardMap.h"
#include "KeyboardGridCells.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Role = KeyboardGridModel::Role;

QString text(const KeyboardGridModel& model, int line, int column, Role role = KeyboardGridModel::LabelRole)
{
    return gridCell(model, line, column, role).toString();
}

// The values of one column of cells, from the number row down.
QStringList column(const KeyboardGridModel& model, Role role, int index)
{
    QStringList values;
    for (int line = 0; line < model.lineCount(); ++line)
        values.append(text(model, line, index, role));
    return values;
}

TEST(KeyboardGrid, ShowsTheNumberRowFirstWithGrowingIndents)
{
    KeyboardGridModel model;
    model.setState(ClavioState{});
    ASSERT_EQ(model.lineCount(), 4);
    EXPECT_EQ(column(model, KeyboardGridModel::LabelRole, 0), (QStringList{"1", "Q", "A", "Y"}));
    EXPECT_EQ(column(model, KeyboardGridModel::IndentRole, 0), (QStringList{"0", "24", "36", "54"}));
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
    EXPECT_EQ(text(model, 2, 0, KeyboardGridModel::NoteRole), QStringLiteral("C"));
}

TEST(KeyboardGrid, NamesNotesWithFlatsInFlatKeys)
{
    ClavioState state;
    state.rootSemitone = 5; // F major has B flat.
    state.scaleName = "Major";
    KeyboardGridModel model;
    model.setState(state);
    EXPECT_EQ(text(model, 2, 3, KeyboardGridModel::NoteRole), QStringLiteral("Bb"));
}

TEST(KeyboardGrid, NamesEachScaleNoteWithItsOwnLetter)
{
    struct Case {
        std::int64_t root;
        const char* scale;
        int column;
        const char* note;
    };
    for (const auto& c : {Case{9, "Dorian", 5, "F#"}, Case{4, "Mixolydian", 1, "F#"}, Case{9, "Major", 6, "G#"},
                          Case{9, "Harmonic Minor", 6, "G#"}, Case{8, "Harmonic Minor", 6, "F##"}}) {
        ClavioState state;
        state.rootSemitone = c.root;
        state.scaleName = c.scale;
        KeyboardGridModel model;
        model.setState(state);
        EXPECT_EQ(text(model, 2, c.column, KeyboardGridModel::NoteRole), QString::fromLatin1(c.note)) << c.scale;
    }
}

TEST(KeyboardGrid, MarksOnlyTheUpperRowsAsMelodyInSplitMode)
{
    ClavioState state;
    KeyboardGridModel model;
    model.setState(state);
    EXPECT_EQ(column(model, KeyboardGridModel::IsMelodyRole, 0), (QStringList{"false", "false", "false", "false"}));
    state.splitModeEnabled = true;
    model.setState(state);
    EXPECT_EQ(column(model, KeyboardGridModel::IsMelodyRole, 0), (QStringList{"true", "true", "false", "false"}));
}

TEST(KeyboardGrid, FollowsTheLayout)
{
    ClavioState state;
    state.keyboardLayout = KeyboardLayoutKind::qwerty;
    KeyboardGridModel model;
    model.setState(state);
    EXPECT_EQ(column(model, KeyboardGridModel::LabelRole, 0), (QStringList{"1", "Q", "A", "Z"}));
    EXPECT_EQ(text(model, 1, 5, KeyboardGridModel::KeyRole), QStringLiteral("y"));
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
    EXPECT_EQ(text(model, 1, 0), QStringLiteral("A"));
    EXPECT_EQ(text(model, 1, 0, KeyboardGridModel::KeyRole), QStringLiteral("q"));
    EXPECT_EQ(text(model, 0, 10), QStringLiteral("\u00df"));
    EXPECT_EQ(text(model, 1, 1), QStringLiteral("W"));

    map.switchTo({{12, "\u00e9"}});
    EXPECT_EQ(text(model, 1, 0), QStringLiteral("\u00c9"));
    EXPECT_EQ(text(model, 0, 10), QStringLiteral("\u00df"));
}

// What the view hears from the model: the cells that changed and nothing
// else, never a reset that would make every cell anew.
class KeyboardGridSignals : public testing::Test {
protected:
    void SetUp() override
    {
        model_.setState(ClavioState{});
        tester_ = std::make_unique<QAbstractItemModelTester>(&model_,
                                                             QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    // The keys of the rows each dataChanged signal since the last call named.
    QStringList changedKeys()
    {
        QStringList keys;
        for (const auto& change : changes_) {
            const auto first = change.at(0).value<QModelIndex>().row();
            const auto last = change.at(1).value<QModelIndex>().row();
            for (int row = first; row <= last; ++row)
                keys.append(model_.data(model_.index(row), KeyboardGridModel::KeyRole).toString());
        }
        changes_.clear();
        return keys;
    }

    KeyboardGridModel model_;
    std::unique_ptr<QAbstractItemModelTester> tester_;
    QSignalSpy changes_{&model_, &QAbstractItemModel::dataChanged};
    QSignalSpy resets_{&model_, &QAbstractItemModel::modelReset};
    QSignalSpy removals_{&model_, &QAbstractItemModel::rowsRemoved};
};

TEST_F(KeyboardGridSignals, LightsSignalOnlyTheKeysTheyChange)
{
    model_.setLights({"a"}, {"a", "d", "g"});
    EXPECT_EQ(changedKeys(), (QStringList{"a", "d", "g"}));
    EXPECT_EQ(text(model_, 2, 0, KeyboardGridModel::IsPressedRole), QStringLiteral("true"));
    EXPECT_EQ(text(model_, 2, 2, KeyboardGridModel::IsLitRole), QStringLiteral("true"));
    EXPECT_EQ(text(model_, 2, 2, KeyboardGridModel::IsPressedRole), QStringLiteral("false"));

    // A strum step lights one more key: only that one redraws.
    model_.setLights({"a"}, {"a", "d", "g", "j"});
    EXPECT_EQ(changedKeys(), (QStringList{"j"}));
    model_.setLights({"a"}, {"a", "d", "g", "j"});
    EXPECT_TRUE(changedKeys().isEmpty());

    model_.setLights({}, {});
    EXPECT_EQ(changedKeys(), (QStringList{"a", "d", "g", "j"}));
    EXPECT_EQ(resets_.count(), 0);
}

TEST_F(KeyboardGridSignals, NewSettingsChangeTheCellsInPlaceAndKeepTheLights)
{
    model_.setLights({"a"}, {"a"});
    changedKeys();
    ClavioState state;
    state.splitModeEnabled = true;
    model_.setState(state);
    // Split mode changes the zone of the two upper rows only.
    QStringList upperRows;
    for (int row = 0; row < model_.rowCount(); ++row) {
        if (model_.data(model_.index(row), KeyboardGridModel::LineRole).toInt() < 2)
            upperRows.append(model_.data(model_.index(row), KeyboardGridModel::KeyRole).toString());
    }
    EXPECT_EQ(changedKeys(), upperRows);
    EXPECT_EQ(resets_.count(), 0);
    EXPECT_EQ(removals_.count(), 0);

    state.keyboardLayout = KeyboardLayoutKind::qwerty;
    model_.setState(state);
    EXPECT_EQ(text(model_, 1, 5, KeyboardGridModel::KeyRole), QStringLiteral("y"));
    EXPECT_EQ(text(model_, 2, 0, KeyboardGridModel::IsPressedRole), QStringLiteral("true"));
    EXPECT_EQ(resets_.count(), 0);
}

TEST_F(KeyboardGridSignals, TheSameSettingsChangeNothing)
{
    model_.setState(ClavioState{});
    EXPECT_TRUE(changedKeys().isEmpty());
}

} // namespace
