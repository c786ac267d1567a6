#include "ControllerFixture.h"
#include "midi/backends/null/NullMidiBackend.h"
#include "SmallFilesystem.h"
#include "storage/AppPreferences.h"
#include "storage/LoginItemController.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <memory>

namespace {

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

using KeySet = KeyHighlights::KeySet;

class Controller : public ControllerFixture {
protected:
    void SetUp() override
    {
        startController(std::make_unique<NullMidiBackend>());
        midiSearchTasks_ = clock().waitingTasks();
    }

    // The tasks left over besides the MIDI output's search for a MIDI
    // system, which goes on while none answers, and the keeping of the
    // changed settings.
    std::size_t leftoverTasks()
    {
        const std::size_t keeping = controller().presetLibrary()->hasEditsToKeep() ? 1 : 0;
        return clock().waitingTasks() - midiSearchTasks_ - keeping;
    }

    // Major triads, or open sevenths, on a QWERTY keyboard: "a" plays C E G.
    void playChords(ChordMode mode = ChordMode::triad)
    {
        ClavioState state = majorTriads();
        state.chordMode = mode;
        state.voicingComplexity = mode == ChordMode::seventh ? 65 : 0;
        settings().setState(state);
    }

    KeySet lit() { return controller().keyHighlights()->highlightedKeySet(); }

private:
    std::size_t midiSearchTasks_ = 0;
};

TEST_F(Controller, HoldIgnoresChordKeyReleasesButNotMelodyKeys)
{
    playChords();
    settings().setHoldBinding(true);
    controller().handleKeyDown("a");
    controller().handleKeyUp("a");
    EXPECT_EQ(controller().keyHighlights()->activeKeySet(), KeySet{"a"});
    EXPECT_EQ(lit(), (KeySet{"a", "d", "g"}));
    EXPECT_EQ(controller().currentChordText(), "C");

    settings().setSplitModeBinding(true);
    controller().handleKeyDown("q");
    controller().handleKeyDown("s");
    controller().handleKeyUp("q");
    controller().handleKeyUp("s");
    controller().handleKeyUp("<");
    EXPECT_EQ(controller().keyHighlights()->activeKeySet(), KeySet{"s"});
    EXPECT_EQ(controller().currentChordText(), "Dm");
}

TEST_F(Controller, ChordNamesSpellTheirRootAsTheKeyDoes)
{
    struct Case {
        int root;
        QString scale;
        QString key;
        QString name;
    };
    for (const auto& c : {Case{9, u"Major"_s, u"j"_s, u"G#m7b5"_s}, Case{9, u"Dorian"_s, u"h"_s, u"F#m7b5"_s}}) {
        playChords(ChordMode::seventh);
        settings().setRootSemitone(c.root);
        settings().setScaleName(c.scale);
        controller().handleKeyDown(c.key);
        EXPECT_EQ(controller().currentChordText(), c.name) << c.scale.toStdString();
        controller().handleKeyUp(c.key);
    }
}

// An inversion keeps its chord's name unless the player asks for the note
// under it; a bass note, a root below the chord, leaves nothing to add.
TEST_F(Controller, ShowInversionsNamesTheLowestNote)
{
    playChords();
    settings().setSmoothVoicing(true);
    const auto playOneToFive = [this] {
        for (const auto& key : {u"a"_s, u"f"_s}) {
            controller().handleKeyDown(key);
            controller().handleKeyUp(key);
        }
        controller().handleKeyDown(u"g"_s);
    };
    playOneToFive();
    EXPECT_EQ(controller().currentChordText(), "G");
    settings().setShowInversions(true);
    EXPECT_EQ(controller().currentChordText(), "G/B");
    controller().handleKeyUp(u"g"_s);
    settings().setBassNoteEnabled(true);
    playOneToFive();
    EXPECT_EQ(controller().currentChordText(), "G");
}

TEST_F(Controller, StrummedChordLightsOneKeyPerStep)
{
    for (const std::int64_t strum : {30, -30}) {
        playChords(ChordMode::seventh);
        settings().setStrumMilliseconds(strum);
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
    settings().setStrumMilliseconds(30);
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
    settings().setStrumMilliseconds(30);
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
    settings().setStrumMilliseconds(30);
    settings().setChordMode("Off");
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

TEST_F(Controller, HotkeyTextIsNormalised)
{
    keyInputs().globalPlayHotkey()->setKey("Q ");
    EXPECT_EQ(keyInputs().globalPlayHotkey()->key(), "q");
    keyInputs().globalPlayHotkey()->setKey("");
    EXPECT_EQ(keyInputs().globalPlayHotkey()->key(), "");
    EXPECT_EQ(keyInputs().globalPlayHotkey()->displayedText(), "^");

    keyInputs().beginGlobalPlayHotkeyRecording();
    EXPECT_TRUE(keyInputs().globalPlayHotkey()->isRecording());
    keyInputs().globalPlayHotkey()->setRecorded("K", 40, HotkeyModifiers::shift | HotkeyModifiers::command);
    EXPECT_FALSE(keyInputs().globalPlayHotkey()->isRecording());
    EXPECT_EQ(keyInputs().globalPlayHotkey()->displayedText(), "Shift+Super+k");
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

// Problems told while one is shown follow it in their order: none is lost
// to a newer one.
TEST_F(ControllerStartup, SettingsProblemsAreShownOneAfterAnother)
{
    startController(std::make_unique<NullMidiBackend>());
    auto& hotkey = *keyInputs().globalPlayHotkey();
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

} // namespace
