#include "ControllerFixture.h"
#include "midi/backends/null/NullMidiBackend.h"
#include "storage/AppPreferences.h"
#include "storage/PresetStore.h"

#include <functional>
#include <memory>

namespace {

using namespace Qt::Literals::StringLiterals;

// Edit > Undo and Redo through the controller, over the real preferences.
class History : public ControllerFixture {
protected:
    void SetUp() override
    {
        PresetStore::save(preferences(), {TAVROPreset::defaultPreset(), mine});
        startController(std::make_unique<NullMidiBackend>());
    }

    SettingsHistory& history() { return *controller().history(); }

    TAVROPreset mine{"M1", "Mine", ControllerFixture::majorTriads(), false};
};

struct ChangeCase {
    const char* name;
    std::function<void(PerformanceSettings&)> change;
};

class UndoingAChange : public History, public testing::WithParamInterface<ChangeCase> {};

TEST_P(UndoingAChange, BringsBackTheSettingsBeforeItAndRedoAgain)
{
    settings().setVelocity(90);
    const ClavioState before = settings().state();
    GetParam().change(settings());
    const ClavioState after = settings().state();
    ASSERT_NE(after, before);

    history().undo();
    EXPECT_EQ(settings().state(), before);
    EXPECT_TRUE(history().canRedo());
    history().redo();
    EXPECT_EQ(settings().state(), after);
    EXPECT_FALSE(history().canRedo());
    // Down to the preset's own settings, and no further.
    history().undo();
    history().undo();
    EXPECT_EQ(settings().state(), TAVROPreset::defaultPreset().state);
    EXPECT_FALSE(controller().presetLibrary()->isEdited());
    EXPECT_FALSE(history().canUndo());
    history().undo();
    EXPECT_EQ(settings().state(), TAVROPreset::defaultPreset().state);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UndoingAChange,
    testing::Values(ChangeCase{"root", [](PerformanceSettings& s) { s.setRootSemitone(5); }},
                    ChangeCase{"scale", [](PerformanceSettings& s) { s.setScaleName(u"Dorian"_s); }},
                    ChangeCase{"velocity", [](PerformanceSettings& s) { s.setVelocity(40); }},
                    ChangeCase{"hold", [](PerformanceSettings& s) { s.setHoldBinding(true); }},
                    ChangeCase{"chord_complexity", [](PerformanceSettings& s) { s.setChordComplexityBinding(80); }},
                    ChangeCase{"split_mode", [](PerformanceSettings& s) { s.setSplitModeBinding(true); }},
                    ChangeCase{"keyboard_layout", [](PerformanceSettings& s) { s.setKeyboardLayout(u"QWERTY"_s); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Each change is a step of its own, except within a gesture, which makes
// its changes one, as a slider's drag from press to release.
TEST_F(History, TheChangesOfAGestureAreOneStep)
{
    history().beginGesture();
    for (int velocity = 101; velocity <= 120; ++velocity)
        settings().setVelocity(velocity);
    history().endGesture();
    history().beginGesture();
    settings().setVelocity(60);
    history().endGesture();

    history().undo();
    EXPECT_EQ(settings().velocity(), 120);
    history().undo();
    EXPECT_EQ(settings().velocity(), TAVROPreset::defaultPreset().state.velocity);
    EXPECT_FALSE(history().canUndo());
}

// Choosing a preset asks nothing: Undo brings back the edited settings of
// the one chosen before.
TEST_F(History, UndoOfAPresetChoiceBringsBackTheEditsItLeft)
{
    settings().setVelocity(33);
    const ClavioState edited = settings().state();
    controller().presetLibrary()->setSelectedPresetID(u"M1"_s);
    EXPECT_EQ(settings().state(), mine.state);

    history().undo();
    EXPECT_EQ(controller().presetLibrary()->selectedPresetID(), u"default"_s);
    EXPECT_EQ(settings().state(), edited);
    EXPECT_TRUE(controller().presetLibrary()->isEdited());
    EXPECT_EQ(AppPreferences::loadSelectedPresetID(preferences(), controller().presetLibrary()->presetList()),
              "default");
    history().redo();
    EXPECT_EQ(controller().presetLibrary()->selectedPresetID(), u"M1"_s);
    EXPECT_EQ(settings().state(), mine.state);
    EXPECT_FALSE(controller().presetLibrary()->isEdited());
}

// What the keys play is no step: Undo leaves held notes alone and takes
// back only the setting.
TEST_F(History, PlayingIsNeverUndone)
{
    settings().setState(ControllerFixture::majorTriads());
    history().undo();
    ASSERT_FALSE(history().canUndo());
    settings().setHoldBinding(true);
    controller().handleKeyDown("a");
    controller().handleKeyUp("a");
    EXPECT_TRUE(history().canUndo());
    history().undo();
    EXPECT_FALSE(settings().holdMode());
    history().undo();
    EXPECT_FALSE(history().canUndo());
}

// A new change after an undo drops the steps that Redo had.
TEST_F(History, AChangeAfterUndoEndsRedo)
{
    settings().setVelocity(40);
    history().undo();
    settings().setVelocity(50);
    EXPECT_FALSE(history().canRedo());
    history().undo();
    EXPECT_EQ(settings().state(), TAVROPreset::defaultPreset().state);
}

// Custom presets renamed and deleted in their place in the list, each
// brought back by Undo in that place, the stored list too.
class ManagedPresets : public History {
protected:
    void SetUp() override
    {
        PresetStore::save(preferences(), {TAVROPreset::defaultPreset(), mine, other});
        startController(std::make_unique<NullMidiBackend>());
    }

    PresetLibrary& library() { return *controller().presetLibrary(); }
    std::vector<std::string> names()
    {
        std::vector<std::string> list;
        for (const auto& preset : library().presetList())
            list.push_back(preset.name);
        return list;
    }
    std::vector<TAVROPreset> stored() { return PresetStore::load(preferences()).presets; }

    TAVROPreset other{"O1", "Other", TAVROPreset::defaultPreset().state, false};
};

TEST_F(ManagedPresets, RenameKeepsThePlaceAndUndoGivesTheNameBack)
{
    const auto before = library().presetList();
    // Neither the built-in preset nor a name another preset has, nor none.
    EXPECT_FALSE(library().renamePreset(u"default"_s, u"Mine 2"_s));
    EXPECT_FALSE(library().renamePreset(u"M1"_s, u"Other"_s));
    EXPECT_FALSE(library().renamePreset(u"M1"_s, u"Default"_s));
    EXPECT_FALSE(library().renamePreset(u"M1"_s, u"   "_s));
    EXPECT_EQ(library().presetList(), before);
    EXPECT_FALSE(history().canUndo());

    EXPECT_TRUE(library().renamePreset(u"M1"_s, u" Warm Pad "_s));
    EXPECT_EQ(names(), (std::vector<std::string>{"Default", "Warm Pad", "Other"}));
    EXPECT_EQ(library().presetList()[1].id, "M1");
    EXPECT_EQ(stored(), library().presetList());

    history().undo();
    EXPECT_EQ(library().presetList(), before);
    EXPECT_EQ(stored(), before);
    history().redo();
    EXPECT_EQ(names(), (std::vector<std::string>{"Default", "Warm Pad", "Other"}));
}

TEST_F(ManagedPresets, DeleteIsUndoneInItsPlace)
{
    const auto before = library().presetList();
    library().deletePreset(u"default"_s);
    EXPECT_EQ(library().presetList(), before);

    library().deletePreset(u"M1"_s);
    EXPECT_EQ(names(), (std::vector<std::string>{"Default", "Other"}));
    EXPECT_EQ(stored(), library().presetList());
    history().undo();
    EXPECT_EQ(library().presetList(), before);
    EXPECT_EQ(stored(), before);
}

// Deleting the chosen preset loses none of its settings: they stay, as
// edits of the built-in preset, and Undo chooses the preset again.
TEST_F(ManagedPresets, DeletingTheChosenPresetKeepsItsSettings)
{
    library().setSelectedPresetID(u"M1"_s);
    settings().setVelocity(55);
    const ClavioState playing = settings().state();

    library().deletePreset(u"M1"_s);
    EXPECT_EQ(library().selectedPresetID(), u"default"_s);
    EXPECT_FALSE(library().isCustomPresetSelected());
    EXPECT_EQ(settings().state(), playing);
    EXPECT_TRUE(library().isEdited());

    history().undo();
    EXPECT_EQ(library().selectedPresetID(), u"M1"_s);
    EXPECT_EQ(settings().state(), playing);
    EXPECT_TRUE(library().isEdited());
    history().undo();
    EXPECT_EQ(settings().state(), mine.state);
    EXPECT_FALSE(library().isEdited());
}

} // namespace
