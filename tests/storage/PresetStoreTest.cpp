#include "storage/PreferenceKeys.h"
#include "storage/PresetStore.h"
#include "TemporaryUserFolders.h"

#include <QDir>
#include <QFileInfo>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr auto currentKey = "TAVRO.CustomPresets.v1"_L1;

TAVROPreset custom(const char* id, const char* name)
{
    ClavioState state;
    state.scaleName = "Dorian";
    state.chordMode = ChordMode::seventh;
    return {id, name, state, false};
}

QByteArray listOf(const std::vector<TAVROPreset>& presets)
{
    return QByteArray::fromStdString(TAVROPresetCoding::encodeList(presets).dump());
}

class PresetStoreTest : public testing::Test {
protected:
    static void storeList(QLatin1StringView key, const QByteArray& list)
    {
        TemporaryUserFolders::storeValue(PreferenceKeys::standardStoreName, key, list);
    }

    QStringList unreadableCopies() const
    {
        return QDir(folders.config() + u"/TAVRO"_s).entryList({u"unreadable-presets-*"_s}, QDir::Files);
    }

    TemporaryUserFolders folders;
};

TEST_F(PresetStoreTest, EmptyPreferencesGiveTheBuiltInPresetAlone)
{
    PreferenceStore store;
    const PresetLoadResult loaded = PresetStore::load(store);
    ASSERT_EQ(loaded.presets.size(), 1u);
    EXPECT_FALSE(loaded.problem.has_value());

    const TAVROPreset& preset = loaded.presets.front();
    EXPECT_EQ(preset.id, "default");
    EXPECT_EQ(preset.name, "Default");
    EXPECT_TRUE(preset.isBuiltIn);
    const ClavioState& s = preset.state;
    EXPECT_EQ(s.rootSemitone, 0);
    EXPECT_EQ(s.scaleName, "Chromatic");
    EXPECT_EQ(s.baseMidiC, 60);
    EXPECT_EQ(s.globalOctaveOffset, 0);
    EXPECT_EQ(s.velocity, 100);
    EXPECT_EQ(s.humanizeVelocity, 7);
    EXPECT_EQ(s.strumMilliseconds, 0);
    EXPECT_EQ(s.voicingComplexity, 0);
    EXPECT_EQ(s.maxChordNotes, 8);
    EXPECT_EQ(s.midiChannel, 1);
    EXPECT_EQ(s.chordMode, ChordMode::off);
    EXPECT_FALSE(s.holdMode);
    EXPECT_FALSE(s.smartHoldMode);
    EXPECT_FALSE(s.bassNoteEnabled);
    EXPECT_EQ(s.bassOctaveDown, 1);
    EXPECT_FALSE(s.splitModeEnabled);
    EXPECT_EQ(s.melodyOctaveOffset, 0);
    EXPECT_EQ(s.keyboardLayout, KeyboardLayoutKind::qwertz);
    EXPECT_EQ(s.melodyChannel, 0);
    EXPECT_EQ(s.program, 0);
}

TEST_F(PresetStoreTest, AListUnderAnEarlierKeyIsLoadedAndCopiedUnchanged)
{
    // Spacing the encoder would not write shows that the bytes are copied as
    // they are.
    const QByteArray list = R"([ {"id": "A", "name": "Mine", "isBuiltIn": false, "state": {"scaleName": "Dorian"}} ])";
    storeList("Marlune.CustomPresets.v1"_L1, list);

    PreferenceStore store;
    ClavioState dorian;
    dorian.scaleName = "Dorian";
    EXPECT_EQ(PresetStore::load(store).presets,
              (std::vector<TAVROPreset>{TAVROPreset::defaultPreset(), {"A", "Mine", dorian, false}}));
    EXPECT_EQ(store.data(currentKey), list);
    EXPECT_EQ(store.data("Marlune.CustomPresets.v1"_L1), list);
}

TEST_F(PresetStoreTest, StoredBuiltInEntriesAreDropped)
{
    TAVROPreset flagged = custom("B", "Flagged");
    flagged.isBuiltIn = true;
    storeList(currentKey, listOf({custom("A", "First"), flagged, custom("C", "Third")}));

    PreferenceStore store;
    EXPECT_EQ(PresetStore::load(store).presets,
              (std::vector<TAVROPreset>{TAVROPreset::defaultPreset(), custom("A", "First"), custom("C", "Third")}));
}

TEST_F(PresetStoreTest, UnreadableListIsKeptBeforeASaveReplacesIt)
{
    const QByteArray unreadable
        = R"([{"id":"A","name":"Mine","isBuiltIn":false,"state":{}},{"id":"B","isBuiltIn":false,"state":{}}])";
    storeList(currentKey, unreadable);
    PreferenceStore store;

    const PresetLoadResult loaded = PresetStore::load(store);
    EXPECT_EQ(loaded.presets, std::vector<TAVROPreset>{TAVROPreset::defaultPreset()});
    ASSERT_EQ(unreadableCopies().size(), 1);
    const QString copy = folders.config() + u"/TAVRO/"_s + unreadableCopies().front();
    EXPECT_EQ(loaded.problem, u"Some saved presets could not be read. A copy was kept in "_s + copy + u"."_s);
    EXPECT_EQ(TemporaryUserFolders::readFile(copy), unreadable);
    EXPECT_EQ(store.data(currentKey), unreadable);

    const PresetLoadResult again = PresetStore::load(store);
    EXPECT_EQ(again.presets, loaded.presets);
    EXPECT_FALSE(again.problem.has_value()) << "the same content is reported once";
    EXPECT_EQ(unreadableCopies().size(), 1);

    PresetStore::save(store, {TAVROPreset::defaultPreset(), custom("N", "New")});
    EXPECT_EQ(TemporaryUserFolders::readFile(copy), unreadable);
    EXPECT_EQ(PresetStore::load(store).presets,
              (std::vector<TAVROPreset>{TAVROPreset::defaultPreset(), custom("N", "New")}));
}

TEST_F(PresetStoreTest, EachDistinctUnreadableListIsKept)
{
    PreferenceStore store;
    for (const QByteArray& unreadable : {QByteArray("[{}]"), QByteArray("not json"), QByteArray(R"({"id":"A"})")}) {
        store.setData(currentKey, unreadable);
        EXPECT_TRUE(PresetStore::load(store).problem.has_value()) << unreadable.constData();
    }
    EXPECT_EQ(unreadableCopies().size(), 3);
}

struct UndecodableValueCase {
    const char* name;
    // The list's line as the file holds it.
    QByteArray line;
};

class UndecodableListValue : public testing::TestWithParam<UndecodableValueCase> {
protected:
    TemporaryUserFolders folders;
};

// Whatever kind of value the list's key holds, one that does not decode is
// copied byte for byte before anything can replace it.
TEST_P(UndecodableListValue, IsKeptAndReportedOnce)
{
    const QString settings = PreferenceStore::filePath(PreferenceKeys::standardStoreName);
    TemporaryUserFolders::writeFile(settings, "[General]\n" + QByteArray(currentKey.data()) + '=' + GetParam().line);
    PreferenceStore store;

    const PresetLoadResult loaded = PresetStore::load(store);
    EXPECT_EQ(loaded.presets, std::vector<TAVROPreset>{TAVROPreset::defaultPreset()});
    ASSERT_TRUE(loaded.problem.has_value());
    const QStringList copies = QDir(folders.config() + u"/TAVRO"_s).entryList({u"unreadable-presets-*"_s});
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(TemporaryUserFolders::readFile(folders.config() + u"/TAVRO/"_s + copies.front()), GetParam().line);
    EXPECT_FALSE(PresetStore::load(store).problem.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Table, UndecodableListValue,
    testing::Values(UndecodableValueCase{"Text", R"([{"id": "A", "name": "Mine"}])"},
                    UndecodableValueCase{"Integer", "42"},
                    UndecodableValueCase{"BrokenQtValue", R"(@Variant(\0\0\0\x7f\0\0\0\x10QBrokenType))"},
                    UndecodableValueCase{"CutInTheMiddleOfItsLine",
                                         R"(@ByteArray([{\"id\":\"A\",\"name\":\"Mi)"}),
    [](const testing::TestParamInfo<UndecodableValueCase>& info) { return std::string(info.param.name); });

TEST_F(PresetStoreTest, AnUnreadableCurrentListIsNotReplacedByAnEarlierReleasesList)
{
    const QByteArray earlier = listOf({custom("E", "Earlier")});
    storeList("Marlune.CustomPresets.v1"_L1, earlier);
    // A list cut in the middle of its line reads back as text.
    TemporaryUserFolders::storeValue(PreferenceKeys::standardStoreName, currentKey, u"@ByteArray([{"_s);
    PreferenceStore store;

    const PresetLoadResult loaded = PresetStore::load(store);
    EXPECT_EQ(loaded.presets, std::vector<TAVROPreset>{TAVROPreset::defaultPreset()});
    EXPECT_TRUE(loaded.problem.has_value());
    EXPECT_EQ(store.string(currentKey), u"@ByteArray([{"_s);
    EXPECT_EQ(store.data("Marlune.CustomPresets.v1"_L1), earlier);
}

TEST_F(PresetStoreTest, SaveStoresOnlyTheCustomPresetsInOrderOnOneLine)
{
    PreferenceStore store;
    const std::vector<TAVROPreset> presets{TAVROPreset::defaultPreset(), custom("Z", "Zed"), custom("A", "Ay")};
    PresetStore::save(store, presets);

    const auto stored = store.data(currentKey);
    ASSERT_TRUE(stored.has_value());
    EXPECT_FALSE(stored->contains('\n'));
    const auto decoded = TAVROPresetCoding::decodeList(nlohmann::json::parse(stored->toStdString()));
    EXPECT_EQ(decoded, (std::vector<TAVROPreset>{custom("Z", "Zed"), custom("A", "Ay")}));
    EXPECT_EQ(PresetStore::load(store).presets, presets);
}

// The melody channel and the program travel with a preset; a list stored
// before them (above, under the earlier key) loads with their defaults.
TEST_F(PresetStoreTest, SavedListKeepsTheMelodyChannelAndTheProgram)
{
    PreferenceStore store;
    TAVROPreset twoInstruments = custom("B", "Bass and Lead");
    twoInstruments.state.splitModeEnabled = true;
    twoInstruments.state.melodyChannel = 2;
    twoInstruments.state.program = 33;
    const std::vector<TAVROPreset> presets{TAVROPreset::defaultPreset(), twoInstruments};
    PresetStore::save(store, presets);
    EXPECT_EQ(PresetStore::load(store).presets, presets);
}

struct NameCase {
    const char* name;
    std::vector<TAVROPreset> presets;
    const char* suggested;
};

class NextPresetName : public testing::TestWithParam<NameCase> { };

TEST_P(NextPresetName, NumbersPastTheCustomPresetsAndTakenNames)
{
    EXPECT_EQ(PresetStore::nextPresetName(GetParam().presets), GetParam().suggested);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NextPresetName,
    testing::Values(NameCase{"OnlyBuiltIn", {TAVROPreset::defaultPreset()}, "Preset 1"},
                    NameCase{"StartsFree",
                             {TAVROPreset::defaultPreset(), custom("A", "Preset 2"), custom("B", "Mine")},
                             "Preset 3"},
                    NameCase{"StartsTaken", {TAVROPreset::defaultPreset(), custom("A", "Preset 2")}, "Preset 3"},
                    NameCase{"SeveralTaken",
                             {custom("A", "Preset 3"), custom("B", "Preset 4"), custom("C", "Preset 6")},
                             "Preset 5"},
                    NameCase{"ComparedExactly", {custom("A", "preset 2"), custom("B", "Preset 02")}, "Preset 3"},
                    NameCase{"BuiltInNameCounts", {{"default", "Preset 1", {}, true}}, "Preset 2"}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

TEST_F(PresetStoreTest, DefaultPresetDirectoryIsInTheUsersDocumentsFolder)
{
    TemporaryUserFolders::writeFile(folders.config() + u"/user-dirs.dirs"_s,
                                    "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    const QString expected = folders.home() + u"/Dokumente/TAVRO Presets"_s;
    EXPECT_EQ(PresetStore::defaultPresetDirectory(), expected);
    EXPECT_TRUE(QFileInfo(expected).isDir());
}

} // namespace
