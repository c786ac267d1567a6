#include "storage/AppPreferences.h"
#include "storage/PreferenceKeys.h"
#include "TemporaryUserFolders.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr auto hotkeyKey = "TAVRO.GlobalPlayHotkey.v1"_L1;

Hotkey hotkey(const char* key, std::optional<std::int64_t> keyCode, std::int64_t modifiers)
{
    return {key, keyCode, HotkeyModifiers(modifiers)};
}

struct LoadCase {
    const char* name;
    const char* stored;
    Hotkey loaded;
};

class HotkeyLoading : public testing::TestWithParam<LoadCase> {
protected:
    TemporaryUserFolders folders;
};

TEST_P(HotkeyLoading, NormalisesTheKeyOrFallsBackToTheDefault)
{
    TemporaryUserFolders::storeValue(PreferenceKeys::standardStoreName, hotkeyKey, QByteArray(GetParam().stored));
    PreferenceStore store;
    EXPECT_EQ(AppPreferences::loadGlobalPlayHotkey(store), GetParam().loaded);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HotkeyLoading,
    testing::Values(LoadCase{"SpacesCapitalAndLineBreak", R"({"key":"  A \n","modifiersRawValue":0})",
                             hotkey("a", {}, 0)},
                    LoadCase{"TwoLetters", R"({"key":"ab","modifiersRawValue":0})", hotkey("b", {}, 0)},
                    LoadCase{"SpacesOnly", R"({"key":"   ","modifiersRawValue":0})", hotkey("^", {}, 0)},
                    LoadCase{"WithKeyCode", R"({"key":"K","keyCode":40,"modifiersRawValue":9})", hotkey("k", 40, 9)},
                    LoadCase{"NullKeyCode", R"({"key":"k","keyCode":null,"modifiersRawValue":2})", hotkey("k", {}, 2)},
                    LoadCase{"UnknownModifierBitsKept", R"({"key":"k","modifiersRawValue":1099511627793})",
                             hotkey("k", {}, 1099511627793)},
                    LoadCase{"WithoutModifiers", R"({"key":"k","keyCode":40})", Hotkey{}},
                    LoadCase{"KeyNotText", R"({"key":7,"modifiersRawValue":0})", Hotkey{}},
                    LoadCase{"KeyCodeNotANumber", R"({"key":"k","keyCode":"40","modifiersRawValue":0})",
                             Hotkey{}},
                    LoadCase{"NotJson", "k+ctrl", Hotkey{}}),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST(Hotkey, FoundOnlyInTheEarlierReleaseStoreIsCopiedToTheCurrentKey)
{
    TemporaryUserFolders folders;
    const QByteArray record = R"({"key":"j","keyCode":38,"modifiersRawValue":8})";
    TemporaryUserFolders::storeValue(PreferenceKeys::earlierProductStoreNames[1], u"Sovanto.GlobalPlayHotkey.v1"_s,
                                     record);
    PreferenceStore store;
    EXPECT_EQ(AppPreferences::loadGlobalPlayHotkey(store), hotkey("j", 38, 8));
    EXPECT_EQ(store.data(hotkeyKey), record);
}

struct SaveCase {
    const char* name;
    Hotkey saved;
    const char* stored;
};

class HotkeySaving : public testing::TestWithParam<SaveCase> {
protected:
    TemporaryUserFolders folders;
};

TEST_P(HotkeySaving, StoresCompactJsonWithTheKeyNormalised)
{
    PreferenceStore store;
    AppPreferences::saveGlobalPlayHotkey(store, GetParam().saved);
    EXPECT_EQ(store.data(hotkeyKey), QByteArray(GetParam().stored));
}

INSTANTIATE_TEST_SUITE_P(Table, HotkeySaving,
                         testing::Values(SaveCase{"EmptyKeyWithoutKeyCode", hotkey("", {}, 0),
                                                  R"({"key":"^","modifiersRawValue":0})"},
                                         SaveCase{"PaddedCapitalWithKeyCode", hotkey(" Q ", 12, 2 | 8),
                                                  R"({"key":"q","keyCode":12,"modifiersRawValue":10})"},
                                         SaveCase{"NonAsciiKey", hotkey("\xc3\x96", -1, 1),
                                                  "{\"key\":\"\xc3\xb6\",\"keyCode\":-1,\"modifiersRawValue\":1}"}),
                         [](const testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

struct SelectionCase {
    const char* name;
    QLatin1StringView storedUnder;
    QVariant stored;
    const char* selected;
};

class PresetSelection : public testing::TestWithParam<SelectionCase> {
protected:
    TemporaryUserFolders folders;
};

TEST_P(PresetSelection, IsTheStoredIdWhenAPresetHasIt)
{
    if (!GetParam().storedUnder.isEmpty())
        TemporaryUserFolders::storeValue(PreferenceKeys::standardStoreName, GetParam().storedUnder, GetParam().stored);
    TAVROPreset mine{"6F9619FF-8B86-D011-B42D-00C04FC964FF", "Mine", {}, false};
    TAVROPreset numbered{"42", "Numbered", {}, false};

    PreferenceStore store;
    EXPECT_EQ(AppPreferences::loadSelectedPresetID(store, {TAVROPreset::defaultPreset(), mine, numbered}),
              GetParam().selected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PresetSelection,
    testing::Values(SelectionCase{"Stored", "TAVRO.SelectedPresetID.v1"_L1, u"6F9619FF-8B86-D011-B42D-00C04FC964FF"_s,
                                  "6F9619FF-8B86-D011-B42D-00C04FC964FF"},
                    SelectionCase{"StoredAsANumber", "TAVRO.SelectedPresetID.v1"_L1, 42, "42"},
                    SelectionCase{"NamesNoPreset", "TAVRO.SelectedPresetID.v1"_L1, u"gone"_s, "default"},
                    SelectionCase{"NothingStored", {}, {}, "default"},
                    SelectionCase{"OnlyCaseDiffers", "TAVRO.SelectedPresetID.v1"_L1,
                                  u"6f9619ff-8b86-d011-b42d-00c04fc964ff"_s, "default"}),
    [](const testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.name); });

TEST(PresetSelection, ARejectedIdFromAnEarlierKeyIsStillCopied)
{
    TemporaryUserFolders folders;
    TemporaryUserFolders::storeValue(PreferenceKeys::standardStoreName, "Marlune.SelectedPresetID.v1"_L1, u"gone"_s);
    PreferenceStore store;
    EXPECT_EQ(AppPreferences::loadSelectedPresetID(store, {TAVROPreset::defaultPreset()}), "default");
    EXPECT_EQ(store.string("TAVRO.SelectedPresetID.v1"_L1), u"gone"_s);
}

enum class RecordedBoot { none, current, earlier };

struct Placement {
    QLatin1StringView store;
    QLatin1StringView key;
    QVariant value;
};

struct MinimiseCase {
    const char* name;
    std::vector<Placement> launchAtLogin;
    RecordedBoot recorded;
    QLatin1StringView recordedUnder;
    bool minimised;
};

class MinimiseRule : public testing::TestWithParam<MinimiseCase> {
protected:
    TemporaryUserFolders folders;
};

TEST_P(MinimiseRule, MinimisesOnlyTheFirstLoginStartOfABoot)
{
    const QString boot = AppPreferences::currentBootIdentifier();
    for (const Placement& placement : GetParam().launchAtLogin)
        TemporaryUserFolders::storeValue(placement.store, placement.key, placement.value);
    if (GetParam().recorded != RecordedBoot::none) {
        const QString recorded = GetParam().recorded == RecordedBoot::current ? boot : u"1"_s;
        TemporaryUserFolders::storeValue(PreferenceKeys::earlierProductStoreNames[1], GetParam().recordedUnder,
                                         recorded);
    }

    PreferenceStore store;
    EXPECT_EQ(AppPreferences::shouldMinimizeLaunchAtLoginWindow(store), GetParam().minimised);
    if (GetParam().minimised) {
        EXPECT_EQ(store.string("TAVRO.LastMinimizedBootID.v1"_L1), boot);
    } else if (GetParam().recorded == RecordedBoot::none) {
        EXPECT_FALSE(store.contains("TAVRO.LastMinimizedBootID.v1"_L1));
    }
    EXPECT_FALSE(AppPreferences::shouldMinimizeLaunchAtLoginWindow(store)) << "a second start of the same boot";
}

const auto standard = PreferenceKeys::standardStoreName;
const auto launch = "TAVRO.LaunchAtLogin.v1"_L1;

INSTANTIATE_TEST_SUITE_P(
    Table, MinimiseRule,
    testing::Values(MinimiseCase{"LaunchAtLoginAbsent", {}, RecordedBoot::none, {}, false},
                    MinimiseCase{"LaunchAtLoginOff", {{standard, launch, false}}, RecordedBoot::none, {}, false},
                    MinimiseCase{"NumberZeroUnderAnEarlierKey",
                                 {{standard, "Marlune.LaunchAtLogin.v1"_L1, 0}},
                                 RecordedBoot::none,
                                 {},
                                 false},
                    MinimiseCase{"FirstStartOfTheBoot", {{standard, launch, true}}, RecordedBoot::none, {}, true},
                    // Neither read as on nor passed over for an earlier key's value.
                    MinimiseCase{"NotABoolean",
                                 {{standard, launch, u"maybe"_s}, {standard, "Marlune.LaunchAtLogin.v1"_L1, true}},
                                 RecordedBoot::none,
                                 {},
                                 false},
                    MinimiseCase{"OnUnderAnEarlierKey",
                                 {{PreferenceKeys::earlierProductStoreNames[0], "Sovanto.LaunchAtLogin.v1"_L1, true}},
                                 RecordedBoot::none,
                                 {},
                                 true},
                    MinimiseCase{"EarlierBootRecorded",
                                 {{standard, launch, true}},
                                 RecordedBoot::earlier,
                                 "Marlune.LastMinimizedBootID.v1"_L1,
                                 true},
                    MinimiseCase{"ThisBootRecordedUnderAnEarlierKey",
                                 {{standard, launch, true}},
                                 RecordedBoot::current,
                                 "Sovanto.LastMinimizedBootID.v1"_L1,
                                 false}),
    [](const testing::TestParamInfo<MinimiseCase>& info) { return std::string(info.param.name); });

TEST(PreferencesFile, EditedByHandIsRead)
{
    TemporaryUserFolders folders;
    TemporaryUserFolders::writeFile(folders.config() + u"/TAVRO/TAVRO.conf"_s, R"ini([General]
TAVRO.GlobalPlayHotkey.v1="@ByteArray({\"key\":\"P\",\"keyCode\":35,\"modifiersRawValue\":2})"
TAVRO.SelectedPresetID.v1=Mine
TAVRO.TutorialCompleted.v1=true
)ini");
    PreferenceStore store;
    EXPECT_EQ(AppPreferences::loadGlobalPlayHotkey(store), hotkey("p", 35, 2));
    EXPECT_EQ(AppPreferences::loadSelectedPresetID(store, {TAVROPreset::defaultPreset(), {"Mine", "Mine", {}, false}}),
              "Mine");
    EXPECT_TRUE(AppPreferences::isTutorialCompleted(store));
}


struct ConnectionsCase {
    const char* name;
    const char* stored;
    AppPreferences::MidiConnections loaded;
};

class MidiConnectionsLoading : public testing::TestWithParam<ConnectionsCase> {
protected:
    TemporaryUserFolders folders;
};

TEST_P(MidiConnectionsLoading, ReadsEachPortsPeersOrNothingAtAll)
{
    TemporaryUserFolders::storeValue(PreferenceKeys::standardStoreName, PreferenceKeys::midiConnections.name,
                                     QByteArray(GetParam().stored));
    EXPECT_EQ(AppPreferences::loadMidiConnections(PreferenceStore()), GetParam().loaded);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MidiConnectionsLoading,
    testing::Values(ConnectionsCase{"TwoPorts", R"({"TAVRO Out":["a:in","b:in"],"TAVRO MIDI Out":["c:in"]})",
                                    {{"TAVRO Out", {"a:in", "b:in"}}, {"TAVRO MIDI Out", {"c:in"}}}},
                    ConnectionsCase{"NotAnObject", R"(["a:in"])", {}},
                    ConnectionsCase{"APeerThatIsNoText", R"({"TAVRO Out":["a:in",3]})", {}},
                    ConnectionsCase{"Truncated", R"({"TAVRO Out":["a:i)", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MidiConnections, ReadBackAsSaved)
{
    TemporaryUserFolders folders;
    const AppPreferences::MidiConnections saved{{"TAVRO Out", {"synth:midi in", "daw:\"quoted\""}}};
    {
        PreferenceStore store;
        AppPreferences::saveMidiConnections(store, saved);
    }
    EXPECT_EQ(AppPreferences::loadMidiConnections(PreferenceStore()), saved);
}

} // namespace
