#include "ControllerFixture.h"
#include "midi/backends/null/NullMidiBackend.h"
#include "storage/AppPreferences.h"
#include "storage/PreferenceKeys.h"
#include "storage/PresetStore.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <memory>

namespace {

using namespace Qt::Literals::StringLiterals;

// Settings the player changed since choosing a preset: marked in the preset
// menu, kept in the real settings file a moment after each change, found
// again by the next start, and given up by Revert to Saved.
class EditedSettings : public ControllerFixture {
protected:
    void SetUp() override
    {
        PresetStore::save(preferences(), {TAVROPreset::defaultPreset(), mine});
        AppPreferences::saveSelectedPresetID(preferences(), mine.id);
        startController(std::make_unique<NullMidiBackend>());
    }

    // The edits as the settings file holds them, read afresh.
    static std::optional<TAVROPreset> keptInTheFile() { return AppPreferences::loadEditedPreset(PreferenceStore()); }

    // As the preset menu and the header show the preset of that row.
    QString shownName(int row)
    {
        auto* presets = controller().presetLibrary()->presets();
        return presets->data(presets->index(row), PresetListModel::DisplayNameRole).toString();
    }

    void restart()
    {
        killController();
        startController(std::make_unique<NullMidiBackend>());
    }

    TAVROPreset mine{"M1", "Mine", TAVROPreset::defaultPreset().state, false};
};

TEST_F(EditedSettings, AreMarkedAndKeptAMomentAfterTheChange)
{
    QAbstractItemModelTester tester(controller().presetLibrary()->presets(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy edited(controller().presetLibrary(), &PresetLibrary::isEditedChanged);
    EXPECT_FALSE(controller().presetLibrary()->isEdited());
    EXPECT_EQ(shownName(1), u"Mine"_s);

    settings().setVelocity(77);
    settings().setRootSemitone(4);
    EXPECT_TRUE(controller().presetLibrary()->isEdited());
    EXPECT_EQ(edited.count(), 1);
    EXPECT_EQ(shownName(0), u"Default"_s);
    EXPECT_EQ(shownName(1), u"Mine \u2014 edited"_s);
    EXPECT_EQ(keptInTheFile(), std::nullopt);

    clock().advanceBy(PresetLibrary::editsKeepingDelay);
    TAVROPreset expected = mine;
    expected.state.velocity = 77;
    expected.state.rootSemitone = 4;
    EXPECT_EQ(keptInTheFile(), expected);
    // The preset itself is unchanged, in the list and in the file.
    EXPECT_EQ(controller().presetLibrary()->presetList()[1], mine);
    EXPECT_EQ(PresetStore::load(preferences()).presets[1], mine);

    // Back at the preset's own value by hand, the settings are the preset's.
    settings().setVelocity(mine.state.velocity);
    settings().setRootSemitone(mine.state.rootSemitone);
    EXPECT_FALSE(controller().presetLibrary()->isEdited());
    EXPECT_EQ(shownName(1), u"Mine"_s);
    clock().advanceBy(PresetLibrary::editsKeepingDelay);
    EXPECT_EQ(keptInTheFile(), std::nullopt);
}

TEST_F(EditedSettings, ComeBackAtTheNextStartWithTheMarker)
{
    settings().setVelocity(77);
    clock().advanceBy(PresetLibrary::editsKeepingDelay);
    restart();
    EXPECT_EQ(controller().presetLibrary()->selectedPresetID(), u"M1"_s);
    EXPECT_EQ(settings().velocity(), 77);
    EXPECT_TRUE(controller().presetLibrary()->isEdited());
    EXPECT_EQ(shownName(1), u"Mine \u2014 edited"_s);
}

// An ordinary end keeps what the last moment changed.
TEST_F(EditedSettings, NotYetKeptAreKeptWhenTheControllerEnds)
{
    settings().setVelocity(77);
    restart();
    EXPECT_EQ(settings().velocity(), 77);
}

TEST_F(EditedSettings, RevertToSavedBringsBackThePresetAndForgetsTheEdits)
{
    settings().setVelocity(77);
    clock().advanceBy(PresetLibrary::editsKeepingDelay);
    controller().presetLibrary()->revertToSaved();
    EXPECT_EQ(settings().state(), mine.state);
    EXPECT_FALSE(controller().presetLibrary()->isEdited());
    EXPECT_EQ(shownName(1), u"Mine"_s);
    clock().advanceBy(PresetLibrary::editsKeepingDelay);
    EXPECT_EQ(keptInTheFile(), std::nullopt);
    restart();
    EXPECT_EQ(settings().state(), mine.state);
}

// Choosing another preset asks nothing and starts from that preset; edits
// kept for a preset that is no longer the chosen one are not its.
TEST_F(EditedSettings, ChoosingAnotherPresetStartsFromItsOwnSettings)
{
    settings().setVelocity(77);
    clock().advanceBy(PresetLibrary::editsKeepingDelay);
    controller().presetLibrary()->setSelectedPresetID(u"default"_s);
    EXPECT_EQ(settings().state(), TAVROPreset::defaultPreset().state);
    EXPECT_FALSE(controller().presetLibrary()->isEdited());
    EXPECT_EQ(shownName(1), u"Mine"_s);

    TAVROPreset elsewhere = mine;
    elsewhere.state.velocity = 99;
    AppPreferences::saveEditedPreset(preferences(), elsewhere);
    restart();
    EXPECT_EQ(controller().presetLibrary()->selectedPresetID(), u"default"_s);
    EXPECT_EQ(settings().state(), TAVROPreset::defaultPreset().state);
    EXPECT_FALSE(controller().presetLibrary()->isEdited());
}

// An earlier release reads the selection and the preset list under the keys
// it knows, and finds them as it stored them; the edits stand under a key
// of their own that it does not read.
TEST_F(EditedSettings, LeaveTheKeysOfEarlierReleasesAsTheyStoredThem)
{
    const PreferenceStore before;
    const auto presetsBefore = before.storedText(PreferenceKeys::customPresets.name);
    const auto selectedBefore = before.string(PreferenceKeys::selectedPresetID.name);
    settings().setVelocity(77);
    clock().advanceBy(PresetLibrary::editsKeepingDelay);
    const PreferenceStore after;
    EXPECT_EQ(after.storedText(PreferenceKeys::customPresets.name), presetsBefore);
    EXPECT_EQ(after.string(PreferenceKeys::selectedPresetID.name), selectedBefore);
    EXPECT_TRUE(after.contains(PreferenceKeys::editedPreset.name));
}

} // namespace
