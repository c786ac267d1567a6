#include "ControllerFixture.h"
#include "LogRecorder.h"
#include "midi/backends/null/NullMidiBackend.h"
#include "SmallFilesystem.h"
#include "storage/AppPreferences.h"
#include "storage/LoginItemController.h"
#include "storage/PresetStore.h"

#include <QDir>
#include <QFile>
#include <QMetaProperty>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <set>

namespace {

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

// Panels that answer as soon as they are shown, as a user who picks at once.
PresetFilePanels answeringAtOnce(std::function<std::optional<QString>(const PresetFilePanel&)> choose,
                                 std::function<void()> beep)
{
    return {[choose = std::move(choose)](const PresetFilePanel& panel, const PresetFilePanels::Answer& answer) {
                answer(choose(panel));
            },
            std::move(beep)};
}

using KeySet = KeyHighlights::KeySet;

class Controller : public ControllerFixture {
protected:
    void SetUp() override
    {
        startController(std::make_unique<NullMidiBackend>());
        midiSearchTasks_ = clock().waitingTasks();
    }

    // The tasks left over besides the MIDI output's search for a MIDI
    // system, which goes on while none answers.
    std::size_t leftoverTasks() { return clock().waitingTasks() - midiSearchTasks_; }

    // Major triads on a QWERTY keyboard: "a" plays C E G.
    void playChords(ChordMode mode = ChordMode::triad)
    {
        ClavioState state;
        state.scaleName = "Major";
        state.keyboardLayout = KeyboardLayoutKind::qwerty;
        state.chordMode = mode;
        state.voicingComplexity = mode == ChordMode::seventh ? 65 : 0;
        state.humanizeVelocity = 0;
        controller().setState(state);
    }

    KeySet lit() { return controller().keyHighlights()->highlightedKeySet(); }

private:
    std::size_t midiSearchTasks_ = 0;
};

TEST_F(Controller, ChordModeFollowsComplexity)
{
    const std::vector<std::pair<std::int64_t, ChordMode>> table{
        {-1, ChordMode::eleventh}, {0, ChordMode::triad},  {64, ChordMode::triad},    {65, ChordMode::seventh},
        {79, ChordMode::seventh},  {80, ChordMode::ninth}, {93, ChordMode::ninth},    {94, ChordMode::eleventh},
        {250, ChordMode::eleventh}};
    for (const auto& [complexity, mode] : table)
        EXPECT_EQ(PerformanceController::chordModeForComplexity(complexity), mode) << complexity;
}

struct BindingCase {
    const char* name;
    std::function<void(ClavioState&)> before;
    std::function<void(PerformanceController&)> write;
    std::function<void(ClavioState&)> expected;
};

TEST_F(Controller, BindingsApplyTheirRules)
{
    const std::vector<BindingCase> cases{
        {"hold turns smart hold off", [](ClavioState& s) { s.smartHoldMode = true; },
         [](PerformanceController& c) { c.setHoldBinding(true); },
         [](ClavioState& s) { s.holdMode = true; }},
        {"smart hold turns hold off", [](ClavioState& s) { s.holdMode = true; },
         [](PerformanceController& c) { c.setSmartHoldBinding(true); },
         [](ClavioState& s) { s.smartHoldMode = true; }},
        {"hold off leaves smart hold", [](ClavioState& s) { s.smartHoldMode = true; },
         [](PerformanceController& c) { c.setHoldBinding(false); },
         [](ClavioState& s) { s.smartHoldMode = true; }},
        {"chords on follow complexity", [](ClavioState& s) { s.voicingComplexity = 70; },
         [](PerformanceController& c) { c.setChordEnabledBinding(true); },
         [](ClavioState& s) {
             s.voicingComplexity = 70;
             s.chordMode = ChordMode::seventh;
         }},
        {"chords off", [](ClavioState& s) { s.chordMode = ChordMode::ninth; },
         [](PerformanceController& c) { c.setChordEnabledBinding(false); }, [](ClavioState&) {}},
        {"complexity with chords on", [](ClavioState& s) { s.chordMode = ChordMode::triad; },
         [](PerformanceController& c) { c.setChordComplexityBinding(85); },
         [](ClavioState& s) {
             s.voicingComplexity = 85;
             s.chordMode = ChordMode::ninth;
         }},
        {"complexity with chords off", [](ClavioState&) {},
         [](PerformanceController& c) { c.setChordComplexityBinding(85); },
         [](ClavioState& s) { s.voicingComplexity = 85; }},
        {"split switches chords on", [](ClavioState& s) { s.voicingComplexity = 94; },
         [](PerformanceController& c) { c.setSplitModeBinding(true); },
         [](ClavioState& s) {
             s.voicingComplexity = 94;
             s.splitModeEnabled = true;
             s.chordMode = ChordMode::eleventh;
         }},
        {"split off keeps the chord mode",
         [](ClavioState& s) {
             s.splitModeEnabled = true;
             s.voicingComplexity = 70;
             s.chordMode = ChordMode::seventh;
         },
         [](PerformanceController& c) { c.setSplitModeBinding(false); },
         [](ClavioState& s) {
             s.voicingComplexity = 70;
             s.chordMode = ChordMode::seventh;
         }},
    };
    for (const auto& c : cases) {
        ClavioState start;
        c.before(start);
        controller().setState(start);
        c.write(controller());
        ClavioState expected;
        c.expected(expected);
        EXPECT_EQ(controller().state(), expected) << c.name;
    }
}

struct NotifyCase {
    const char* property;
    QVariant value;
    const char* notify;
    // The other fields the binding's rule changes with it.
    std::set<std::string> alsoChanged = {};
};

// QML re-reads a property on its own signal only: a setting must notify
// with its own, and with no other setting's, once it changed and not when
// written unchanged. A binding notifies with the field it reads.
TEST_F(Controller, EachSettingNotifiesWithItsOwnSignalWhenItChanges)
{
    const std::vector<NotifyCase> cases{
        {"rootSemitone", qint64(2), "rootSemitoneChanged"},
        {"scaleName", u"Dorian"_s, "scaleNameChanged"},
        {"baseMidiC", qint64(48), "baseMidiCChanged"},
        {"globalOctaveOffset", qint64(1), "globalOctaveOffsetChanged"},
        {"velocity", qint64(90), "velocityChanged"},
        {"humanizeVelocity", qint64(3), "humanizeVelocityChanged"},
        {"strumMilliseconds", qint64(20), "strumMillisecondsChanged"},
        {"voicingComplexity", qint64(30), "voicingComplexityChanged"},
        {"maxChordNotes", qint64(3), "maxChordNotesChanged"},
        {"midiChannel", qint64(2), "midiChannelChanged"},
        {"chordMode", u"Seventh"_s, "chordModeChanged"},
        {"holdMode", true, "holdModeChanged"},
        {"smartHoldMode", true, "smartHoldModeChanged"},
        {"bassNoteEnabled", true, "bassNoteEnabledChanged"},
        {"bassOctaveDown", qint64(2), "bassOctaveDownChanged"},
        {"splitModeEnabled", true, "splitModeEnabledChanged"},
        {"melodyOctaveOffset", qint64(1), "melodyOctaveOffsetChanged"},
        {"keyboardLayout", u"QWERTY"_s, "keyboardLayoutChanged"},
        {"holdBinding", true, "holdModeChanged"},
        {"smartHoldBinding", true, "smartHoldModeChanged"},
        {"chordEnabledBinding", true, "chordModeChanged"},
        {"chordComplexityBinding", qint64(70), "voicingComplexityChanged"},
        {"splitModeBinding", true, "splitModeEnabledChanged", {"chordModeChanged"}},
    };
    const QMetaObject& meta = PerformanceController::staticMetaObject;
    std::vector<std::pair<std::string, std::unique_ptr<QSignalSpy>>> spies;
    for (const auto& c : cases) {
        if (std::ranges::none_of(spies, [&](const auto& spy) { return spy.first == c.notify; }))
            spies.emplace_back(c.notify, std::make_unique<QSignalSpy>(
                                             &controller(), meta.method(meta.indexOfSignal(
                                                                QByteArray(c.notify) + "()"))));
    }
    ASSERT_EQ(spies.size(), 18u);
    const auto fired = [&] {
        std::set<std::string> names;
        for (const auto& [name, spy] : spies) {
            if (!spy->isEmpty())
                names.insert(name + (spy->count() > 1 ? " (more than once)" : ""));
            spy->clear();
        }
        return names;
    };
    for (const auto& c : cases) {
        controller().setState(ClavioState{});
        fired();
        const QMetaProperty property = meta.property(meta.indexOfProperty(c.property));
        ASSERT_TRUE(property.isValid()) << c.property;
        EXPECT_EQ(property.notifySignal().name(), c.notify) << c.property;
        ASSERT_TRUE(property.write(&controller(), c.value)) << c.property;
        auto expected = c.alsoChanged;
        expected.insert(c.notify);
        EXPECT_EQ(fired(), expected) << c.property;
        ASSERT_TRUE(property.write(&controller(), c.value)) << c.property;
        EXPECT_EQ(fired(), std::set<std::string>{}) << c.property << " unchanged";
    }
}

struct ChangeCase {
    const char* name;
    std::function<void(PerformanceController&)> change;
    bool releases;
    bool rebuilds;
};

TEST_F(Controller, SettingChangesReleaseAndRebuildOrNot)
{
    const std::vector<ChangeCase> cases{
        {"root", [](PerformanceController& c) { c.setRootSemitone(2); }, true, true},
        {"scale", [](PerformanceController& c) { c.setScaleName("Dorian"); }, true, true},
        {"octave", [](PerformanceController& c) { c.setGlobalOctaveOffset(1); }, true, true},
        {"chord mode", [](PerformanceController& c) { c.setChordMode("Seventh"); }, true, true},
        {"note limit", [](PerformanceController& c) { c.setMaxChordNotes(3); }, true, true},
        {"split", [](PerformanceController& c) { c.setSplitModeEnabled(true); }, true, true},
        {"melody octave", [](PerformanceController& c) { c.setMelodyOctaveOffset(1); }, true, true},
        {"channel", [](PerformanceController& c) { c.setMidiChannel(2); }, true, true},
        {"layout", [](PerformanceController& c) { c.setKeyboardLayout("QWERTZ"); }, true, true},
        {"complexity", [](PerformanceController& c) { c.setVoicingComplexity(30); }, true, true},
        {"hold", [](PerformanceController& c) { c.setHoldMode(true); }, true, false},
        {"smart hold", [](PerformanceController& c) { c.setSmartHoldMode(true); }, true, false},
        {"base note", [](PerformanceController& c) { c.setBaseMidiC(48); }, false, false},
        {"velocity", [](PerformanceController& c) { c.setVelocity(90); }, false, false},
        {"humanize", [](PerformanceController& c) { c.setHumanizeVelocity(3); }, false, false},
        {"strum", [](PerformanceController& c) { c.setStrumMilliseconds(20); }, false, false},
        {"bass", [](PerformanceController& c) { c.setBassNoteEnabled(true); }, false, false},
        {"bass octave", [](PerformanceController& c) { c.setBassOctaveDown(2); }, false, false},
        {"unknown chord mode text", [](PerformanceController& c) { c.setChordMode("triad"); }, false, false},
    };
    for (const auto& c : cases) {
        playChords();
        controller().handleKeyDown("a");
        const MidiNoteEngine* engineBefore = &controller().engine();
        c.change(controller());
        EXPECT_EQ(controller().keyHighlights()->activeKeySet().empty(), c.releases) << c.name;
        EXPECT_EQ(controller().engine().activeNotesByKey().empty(), c.releases) << c.name;
        EXPECT_EQ(&controller().engine() != engineBefore, c.rebuilds) << c.name;
        EXPECT_EQ(controller().currentChordText() == "-", c.releases) << c.name;
    }
}

TEST_F(Controller, HoldIgnoresChordKeyReleasesButNotMelodyKeys)
{
    playChords();
    controller().setHoldBinding(true);
    controller().handleKeyDown("a");
    controller().handleKeyUp("a");
    EXPECT_EQ(controller().keyHighlights()->activeKeySet(), KeySet{"a"});
    EXPECT_EQ(lit(), (KeySet{"a", "d", "g"}));
    EXPECT_EQ(controller().currentChordText(), "C");

    controller().setSplitModeBinding(true);
    controller().handleKeyDown("q");
    controller().handleKeyDown("s");
    controller().handleKeyUp("q");
    controller().handleKeyUp("s");
    controller().handleKeyUp("<");
    EXPECT_EQ(controller().keyHighlights()->activeKeySet(), KeySet{"s"});
    EXPECT_EQ(controller().currentChordText(), "Dm");
}

TEST_F(Controller, StrummedChordLightsOneKeyPerStep)
{
    for (const std::int64_t strum : {30, -30}) {
        playChords(ChordMode::seventh);
        controller().setStrumMilliseconds(strum);
        controller().handleKeyDown("a");
        // The open seventh C G B E lights a, g, j and ";"; an upward strum
        // starts from the top.
        std::vector<std::string> order{"a", "g", "j", ";"};
        if (strum < 0)
            std::reverse(order.begin(), order.end());
        EXPECT_TRUE(lit().empty());
        KeySet expected;
        int elapsed = 0;
        for (const auto& key : order) {
            clock().advanceBy(0ms);
            expected.insert(key);
            EXPECT_EQ(lit(), expected) << "strum " << strum << " at " << elapsed << " ms";
            clock().advanceBy(30ms);
            elapsed += 30;
        }
        controller().handleKeyUp("a");
        clock().advanceBy(1s);
    }
}

TEST_F(Controller, ReleaseDuringTheStrumCancelsTheLaterSteps)
{
    playChords(ChordMode::seventh);
    controller().setStrumMilliseconds(30);
    // A second chord held throughout keeps lights on, so stale steps would show.
    controller().handleKeyDown("l");
    controller().handleKeyDown("a");
    clock().advanceBy(40ms);
    controller().handleKeyUp("a");
    const KeySet afterRelease = lit();
    clock().advanceBy(200ms);
    EXPECT_EQ(lit(), afterRelease);
    EXPECT_EQ(leftoverTasks(), 0u);
}

// The exit panic empties the engine and tells the window nothing; the strum
// steps still to come light no key for the notes that are gone.
TEST_F(Controller, TheExitPanicDropsTheStrumStepsToCome)
{
    playChords(ChordMode::seventh);
    controller().setStrumMilliseconds(30);
    controller().handleKeyDown("a");
    const KeySet atExit = lit();
    controller().sendExitPanic();
    clock().advanceBy(1s);
    EXPECT_EQ(lit(), atExit);
}

TEST_F(Controller, HighlightsChangeAtOnceWithoutStrum)
{
    playChords();
    controller().handleKeyDown("a");
    EXPECT_EQ(lit(), (KeySet{"a", "d", "g"}));
    controller().handleKeyUp("a");
    controller().setStrumMilliseconds(30);
    controller().setChordMode("Off");
    controller().handleKeyDown("a");
    EXPECT_EQ(lit(), KeySet{"a"});
    EXPECT_EQ(leftoverTasks(), 0u);
}

TEST_F(Controller, PanicClearsLightsAndChordName)
{
    playChords();
    controller().handleKeyDown("a");
    controller().handleKeyDown("s");
    controller().panic();
    EXPECT_TRUE(controller().keyHighlights()->activeKeySet().empty());
    EXPECT_TRUE(lit().empty());
    EXPECT_EQ(controller().currentChordText(), "-");
}

TEST_F(Controller, ChoosingAPresetStoresItAndReleasesNotes)
{
    TAVROPreset preset{"ABC", "Dorian Pad", TAVROPreset::defaultPreset().state, false};
    preset.state.scaleName = "Dorian";
    controller().presetLibrary()->upsertPreset(preset);
    playChords();
    controller().handleKeyDown("a");
    controller().presetLibrary()->setSelectedPresetID("ABC");
    EXPECT_EQ(controller().state(), preset.state);
    EXPECT_TRUE(controller().keyHighlights()->activeKeySet().empty());
    EXPECT_EQ(AppPreferences::loadSelectedPresetID(preferences(), controller().presetLibrary()->presetList()), "ABC");
    EXPECT_EQ(controller().presetLibrary()->currentPresetNameForSaving(), "Dorian Pad");
    // An unknown id changes nothing.
    controller().presetLibrary()->setSelectedPresetID("nope");
    EXPECT_EQ(controller().state(), preset.state);
}

TEST_F(Controller, SavingAPresetFileReplacesTheSameNameOnly)
{
    const QString folder = folders().home();
    QString chosen;
    int beeps = 0;
    controller().presetLibrary()->setPresetFilePanels(answeringAtOnce(
        [&](const PresetFilePanel& panel) {
            EXPECT_EQ(panel.title, "Save TAVRO Preset");
            EXPECT_EQ(panel.nameFilter, "TAVRO Preset (*.tvp)");
            return std::optional(chosen);
        },
        [&] { ++beeps; }));
    EXPECT_EQ(controller().presetLibrary()->currentPresetNameForSaving(), "Preset 1");

    chosen = folder + "/Mine.tvp";
    controller().presetLibrary()->savePresetToFile();
    ASSERT_EQ(controller().presetLibrary()->presetList().size(), 2u);
    const std::string firstId = controller().presetLibrary()->presetList()[1].id;
    EXPECT_EQ(controller().presetLibrary()->selectedPresetID().toStdString(), firstId);

    controller().setVelocity(77);
    controller().presetLibrary()->savePresetToFile();
    ASSERT_EQ(controller().presetLibrary()->presetList().size(), 2u);
    EXPECT_NE(controller().presetLibrary()->presetList()[1].id, firstId);
    EXPECT_EQ(controller().presetLibrary()->presetList()[1].state.velocity, 77);

    chosen = folder + "/Default.tvp";
    controller().presetLibrary()->savePresetToFile();
    EXPECT_EQ(controller().presetLibrary()->presetList().size(), 3u);
    EXPECT_TRUE(controller().presetLibrary()->presetList()[0].isBuiltIn);

    const auto before = controller().presetLibrary()->presetList();
    const QString selectedBefore = controller().presetLibrary()->selectedPresetID();
    chosen = folder + "/missing/folder/Lost.tvp";
    controller().presetLibrary()->savePresetToFile();
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(controller().presetLibrary()->presetList(), before);
    EXPECT_EQ(controller().presetLibrary()->selectedPresetID(), selectedBefore);
    // The list survives a restart.
    EXPECT_EQ(PresetStore::load(preferences()).presets, before);
}

TEST_F(Controller, SavingOverAPresetFileThatCannotBeWrittenWholeBeepsAndKeepsIt)
{
    const QString path = folders().home() + "/Mine.tvp";
    int beeps = 0;
    controller().presetLibrary()->setPresetFilePanels(
        answeringAtOnce([&](const PresetFilePanel&) { return std::optional(path); }, [&] { ++beeps; }));
    controller().presetLibrary()->savePresetToFile();
    const QByteArray saved = TemporaryUserFolders::readFile(path);
    const auto presets = controller().presetLibrary()->presetList();
    const QString selected = controller().presetLibrary()->selectedPresetID();

    controller().setVelocity(77);
    const LogRecorder log;
    {
        // The file's first bytes fit, its end does not: the write is cut.
        const FileSizeLimit limit(saved.size() / 2);
        controller().presetLibrary()->savePresetToFile();
    }
    EXPECT_EQ(beeps, 1);
    const QStringList warnings = log.warnings("tavro.storage");
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith("Could not save the preset file " + path)) << warnings[0].toStdString();
    EXPECT_EQ(TemporaryUserFolders::readFile(path), saved);
    EXPECT_EQ(controller().presetLibrary()->presetList(), presets);
    EXPECT_EQ(controller().presetLibrary()->selectedPresetID(), selected);
}

TEST_F(Controller, OpeningAPresetFileLoadsItAsCustom)
{
    const QString path = folders().home() + "/Shared.tvp";
    TAVROPreset shared{"F1", "Shared", TAVROPreset::defaultPreset().state, true};
    shared.state.rootSemitone = 7;
    ASSERT_FALSE(PresetStore::write(shared, path));
    controller().presetLibrary()->setPresetFilePanels(answeringAtOnce(
        [&](const PresetFilePanel& panel) {
            EXPECT_EQ(panel.kind, PresetFilePanel::Kind::open);
            EXPECT_EQ(panel.title, "Load TAVRO Preset");
            return std::optional(path);
        },
        {}));
    controller().presetLibrary()->openPresetFromFile();
    ASSERT_EQ(controller().presetLibrary()->presetList().size(), 2u);
    EXPECT_FALSE(controller().presetLibrary()->presetList()[1].isBuiltIn);
    EXPECT_EQ(controller().state().rootSemitone, 7);
    EXPECT_EQ(controller().presetLibrary()->selectedPresetID(), "F1");

    // A file that is no preset changes nothing.
    QFile broken(folders().home() + "/Broken.tvp");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{ not json");
    broken.close();
    controller().presetLibrary()->setPresetFilePanels(
        answeringAtOnce([&](const PresetFilePanel&) { return std::optional(broken.fileName()); }, {}));
    controller().presetLibrary()->openPresetFromFile();
    EXPECT_EQ(controller().presetLibrary()->presetList().size(), 2u);
    EXPECT_EQ(controller().state().rootSemitone, 7);
}

// Whatever keeps a file from loading, the user hears the alert of a failed
// save and the log says which file and why.
TEST_F(Controller, OpeningWhatIsNoReadablePresetBeepsLogsWhyAndChangesNothing)
{
    const QString notJson = folders().home() + "/Broken.tvp";
    TemporaryUserFolders::writeFile(notJson, "{ not json");
    const QString notAPreset = folders().home() + "/Half.tvp";
    TemporaryUserFolders::writeFile(notAPreset, R"({"name": "Half"})");
    const QString missing = folders().home() + "/Missing.tvp";
    for (const QString& path : {notJson, notAPreset, missing, folders().home(), QStringLiteral("/dev/zero")}) {
        int beeps = 0;
        controller().presetLibrary()->setPresetFilePanels(
            answeringAtOnce([&](const PresetFilePanel&) { return std::optional(path); }, [&] { ++beeps; }));
        const LogRecorder log;
        controller().presetLibrary()->openPresetFromFile();
        EXPECT_EQ(beeps, 1) << path.toStdString();
        const QStringList warnings = log.warnings("tavro.storage");
        ASSERT_EQ(warnings.size(), 1) << path.toStdString();
        EXPECT_TRUE(warnings[0].contains(path)) << warnings[0].toStdString();
        EXPECT_TRUE(warnings[0].contains(PresetStore::read(path).error->message)) << warnings[0].toStdString();
        EXPECT_EQ(controller().presetLibrary()->presetList().size(), 1u);
        EXPECT_EQ(controller().presetLibrary()->selectedPresetID(), "default");
    }
}

// The window's panels answer after the call has returned: the file loads
// only then.
TEST_F(Controller, APresetFileLoadsOnceThePanelAnswers)
{
    const QString path = folders().home() + "/Later.tvp";
    TAVROPreset later{"L1", "Later", TAVROPreset::defaultPreset().state, false};
    later.state.rootSemitone = 5;
    ASSERT_FALSE(PresetStore::write(later, path));
    PresetFilePanels::Answer answer;
    controller().presetLibrary()->setPresetFilePanels(
        {[&](const PresetFilePanel&, PresetFilePanels::Answer shown) { answer = std::move(shown); }, {}});
    controller().presetLibrary()->openPresetFromFile();
    ASSERT_TRUE(answer);
    EXPECT_EQ(controller().presetLibrary()->presetList().size(), 1u);
    answer(path);
    EXPECT_EQ(controller().presetLibrary()->selectedPresetID(), "L1");
    EXPECT_EQ(controller().state().rootSemitone, 5);
}

TEST_F(Controller, TheSavePanelOffersThePresetNameAsOneFileName)
{
    std::string offered;
    controller().presetLibrary()->setPresetFilePanels(answeringAtOnce(
        [&](const PresetFilePanel& panel) {
            offered = panel.suggestedFileName.toStdString();
            return std::optional<QString>();
        },
        {}));
    // A name with nothing left in it is offered as a new preset would be.
    const std::vector<std::pair<std::string, std::string>> table{
        {"Mine", "Mine.tvp"}, {"../../../evil", "evil.tvp"}, {"/..", "Preset 4.tvp"}};
    for (const auto& [name, fileName] : table) {
        const TAVROPreset preset{name, name, TAVROPreset::defaultPreset().state, false};
        controller().presetLibrary()->upsertPreset(preset);
        controller().presetLibrary()->setSelectedPresetID(QString::fromStdString(preset.id));
        controller().presetLibrary()->savePresetToFile();
        EXPECT_EQ(offered, fileName) << name;
    }
}

TEST_F(Controller, HotkeyTextIsNormalised)
{
    controller().globalPlayHotkey()->setKey("Q ");
    EXPECT_EQ(controller().globalPlayHotkey()->key(), "q");
    controller().globalPlayHotkey()->setKey("");
    EXPECT_EQ(controller().globalPlayHotkey()->key(), "");
    EXPECT_EQ(controller().globalPlayHotkey()->displayedText(), "^");

    controller().beginGlobalPlayHotkeyRecording();
    EXPECT_TRUE(controller().globalPlayHotkey()->isRecording());
    controller().globalPlayHotkey()->setRecorded("K", 40, HotkeyModifiers::shift | HotkeyModifiers::command);
    EXPECT_FALSE(controller().globalPlayHotkey()->isRecording());
    EXPECT_EQ(controller().globalPlayHotkey()->displayedText(), "Shift+Super+k");
    const Hotkey stored{"k", 40, HotkeyModifiers::shift | HotkeyModifiers::command};
    EXPECT_EQ(AppPreferences::loadGlobalPlayHotkey(preferences()), stored);
}

TEST_F(Controller, LaunchAtLoginSwitchFollowsTheEntry)
{
    EXPECT_FALSE(controller().launchAtLoginEnabled());
    controller().setLaunchAtLoginBinding(true);
    EXPECT_TRUE(controller().launchAtLoginEnabled());
    EXPECT_TRUE(QFile::exists(LoginItemController::entryPath()));
    QFile::remove(LoginItemController::entryPath());
    controller().applicationBecameActive();
    EXPECT_FALSE(controller().launchAtLoginEnabled());
}

class ControllerStartup : public ControllerFixture {};

TEST_F(ControllerStartup, StartsFromTheStoredSelection)
{
    TAVROPreset stored{"S1", "Stored", TAVROPreset::defaultPreset().state, false};
    stored.state.midiChannel = 5;
    PresetStore::save(preferences(), {TAVROPreset::defaultPreset(), stored});
    AppPreferences::saveSelectedPresetID(preferences(), "S1");
    startController(std::make_unique<NullMidiBackend>());
    EXPECT_EQ(controller().state(), stored.state);
    EXPECT_EQ(controller().presetLibrary()->selectedPresetID(), "S1");
    EXPECT_TRUE(controller().presetLibrary()->presetsProblem().isEmpty());
}

// Problems told while one is shown follow it in their order: none is lost
// to a newer one.
TEST_F(ControllerStartup, SettingsProblemsAreShownOneAfterAnother)
{
    startController(std::make_unique<NullMidiBackend>());
    auto& hotkey = *controller().globalPlayHotkey();
    {
        const FileSizeLimit limit(16);
        hotkey.setRecorded(u"k"_s, 40, {});
    }
    const QString first = controller().preferencesProblem();
    hotkey.setRecorded(u"j"_s, 38, {});
    // A folder where the file was: the next save fails for another reason.
    ASSERT_TRUE(QFile::remove(preferences().fileName()));
    ASSERT_TRUE(QDir().mkpath(preferences().fileName() + u"/inside"_s));
    hotkey.setRecorded(u"l"_s, 37, {});

    QStringList shown;
    while (!controller().preferencesProblem().isEmpty() && shown.size() < 3) {
        shown << controller().preferencesProblem();
        controller().dismissPreferencesProblem();
    }
    ASSERT_EQ(shown.size(), 2) << shown.join(u'\n').toStdString();
    EXPECT_EQ(shown[0], first);
    EXPECT_NE(shown[1], first);
    EXPECT_TRUE(shown[1].startsWith(u"TAVRO could not save its settings in "_s)) << shown[1].toStdString();
}

TEST_F(ControllerStartup, UnreadablePresetsAreReportedOnce)
{
    preferences().setData(QLatin1StringView("TAVRO.CustomPresets.v1"), "[{\"id\": 1}]");
    startController(std::make_unique<NullMidiBackend>());
    EXPECT_TRUE(controller().presetLibrary()->presetsProblem().startsWith("Some saved presets could not be read."));
    EXPECT_EQ(controller().state(), TAVROPreset::defaultPreset().state);
    controller().presetLibrary()->dismissPresetsProblem();
    EXPECT_TRUE(controller().presetLibrary()->presetsProblem().isEmpty());
}
}
