#include "ControllerFixture.h"
#include "controller/PerformanceSettings.h"
#include "midi/backends/null/NullMidiBackend.h"

#include <QMetaProperty>
#include <QSignalSpy>

#include <functional>
#include <limits>
#include <memory>
#include <set>

namespace {

using namespace Qt::Literals::StringLiterals;

// The settings alone, as the window edits them.
class Settings : public testing::Test {
protected:
    PerformanceSettings settings{ClavioState{}};
};

TEST_F(Settings, ChordModeFollowsComplexity)
{
    const std::vector<std::pair<std::int64_t, ChordMode>> table{
        {-1, ChordMode::eleventh}, {0, ChordMode::triad},  {64, ChordMode::triad},    {65, ChordMode::seventh},
        {79, ChordMode::seventh},  {80, ChordMode::ninth}, {93, ChordMode::ninth},    {94, ChordMode::eleventh},
        {250, ChordMode::eleventh}};
    for (const auto& [complexity, mode] : table)
        EXPECT_EQ(PerformanceSettings::chordModeForComplexity(complexity), mode) << complexity;
}

struct BindingCase {
    const char* name;
    std::function<void(ClavioState&)> before;
    std::function<void(PerformanceSettings&)> write;
    std::function<void(ClavioState&)> expected;
};

TEST_F(Settings, BindingsApplyTheirRules)
{
    const std::vector<BindingCase> cases{
        {"hold turns smart hold off", [](ClavioState& s) { s.smartHoldMode = true; },
         [](PerformanceSettings& c) { c.setHoldBinding(true); },
         [](ClavioState& s) { s.holdMode = true; }},
        {"smart hold turns hold off", [](ClavioState& s) { s.holdMode = true; },
         [](PerformanceSettings& c) { c.setSmartHoldBinding(true); },
         [](ClavioState& s) { s.smartHoldMode = true; }},
        {"hold off leaves smart hold", [](ClavioState& s) { s.smartHoldMode = true; },
         [](PerformanceSettings& c) { c.setHoldBinding(false); },
         [](ClavioState& s) { s.smartHoldMode = true; }},
        {"chords on follow complexity", [](ClavioState& s) { s.voicingComplexity = 70; },
         [](PerformanceSettings& c) { c.setChordEnabledBinding(true); },
         [](ClavioState& s) {
             s.voicingComplexity = 70;
             s.chordMode = ChordMode::seventh;
         }},
        {"chords off", [](ClavioState& s) { s.chordMode = ChordMode::ninth; },
         [](PerformanceSettings& c) { c.setChordEnabledBinding(false); }, [](ClavioState&) {}},
        {"complexity with chords on", [](ClavioState& s) { s.chordMode = ChordMode::triad; },
         [](PerformanceSettings& c) { c.setChordComplexityBinding(85); },
         [](ClavioState& s) {
             s.voicingComplexity = 85;
             s.chordMode = ChordMode::ninth;
         }},
        {"complexity with chords off", [](ClavioState&) {},
         [](PerformanceSettings& c) { c.setChordComplexityBinding(85); },
         [](ClavioState& s) { s.voicingComplexity = 85; }},
        {"split switches chords on", [](ClavioState& s) { s.voicingComplexity = 94; },
         [](PerformanceSettings& c) { c.setSplitModeBinding(true); },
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
         [](PerformanceSettings& c) { c.setSplitModeBinding(false); },
         [](ClavioState& s) {
             s.voicingComplexity = 70;
             s.chordMode = ChordMode::seventh;
         }},
    };
    for (const auto& c : cases) {
        ClavioState start;
        c.before(start);
        settings.setState(start);
        c.write(settings);
        ClavioState expected;
        c.expected(expected);
        EXPECT_EQ(settings.state(), expected) << c.name;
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
TEST_F(Settings, EachSettingNotifiesWithItsOwnSignalWhenItChanges)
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
        {"melodyChannel", qint64(3), "melodyChannelChanged"},
        {"program", qint64(12), "programChanged"},
        {"smoothVoicing", true, "smoothVoicingChanged"},
        {"smoothCenter", qint64(55), "smoothCenterChanged"},
        {"showInversions", true, "showInversionsChanged"},
        {"holdBinding", true, "holdModeChanged"},
        {"smartHoldBinding", true, "smartHoldModeChanged"},
        {"chordEnabledBinding", true, "chordModeChanged"},
        {"chordComplexityBinding", qint64(70), "voicingComplexityChanged"},
        {"splitModeBinding", true, "splitModeEnabledChanged", {"chordModeChanged"}},
    };
    const QMetaObject& meta = PerformanceSettings::staticMetaObject;
    std::vector<std::pair<std::string, std::unique_ptr<QSignalSpy>>> spies;
    for (const auto& c : cases) {
        if (std::ranges::none_of(spies, [&](const auto& spy) { return spy.first == c.notify; }))
            spies.emplace_back(c.notify, std::make_unique<QSignalSpy>(
                                             &settings, meta.method(meta.indexOfSignal(QByteArray(c.notify) + "()"))));
    }
    ASSERT_EQ(spies.size(), 23u);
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
        settings.setState(ClavioState{});
        fired();
        const QMetaProperty property = meta.property(meta.indexOfProperty(c.property));
        ASSERT_TRUE(property.isValid()) << c.property;
        EXPECT_EQ(property.notifySignal().name(), c.notify) << c.property;
        ASSERT_TRUE(property.write(&settings, c.value)) << c.property;
        auto expected = c.alsoChanged;
        expected.insert(c.notify);
        EXPECT_EQ(fired(), expected) << c.property;
        ASSERT_TRUE(property.write(&settings, c.value)) << c.property;
        EXPECT_EQ(fired(), std::set<std::string>{}) << c.property << " unchanged";
    }
}

// The window gets every integer setting as an int, which its menus and
// sliders compare with their entries as it is. A stored value beyond an int
// reads as the nearest end instead of wrapping round to another value.
TEST_F(Settings, IntegerSettingsReadAsIntsThatKeepTheirSide)
{
    const std::vector<std::pair<const char*, std::int64_t ClavioState::*>> integers{
        {"rootSemitone", &ClavioState::rootSemitone},
        {"baseMidiC", &ClavioState::baseMidiC},
        {"globalOctaveOffset", &ClavioState::globalOctaveOffset},
        {"velocity", &ClavioState::velocity},
        {"humanizeVelocity", &ClavioState::humanizeVelocity},
        {"strumMilliseconds", &ClavioState::strumMilliseconds},
        {"voicingComplexity", &ClavioState::voicingComplexity},
        {"chordComplexityBinding", &ClavioState::voicingComplexity},
        {"maxChordNotes", &ClavioState::maxChordNotes},
        {"midiChannel", &ClavioState::midiChannel},
        {"bassOctaveDown", &ClavioState::bassOctaveDown},
        {"melodyOctaveOffset", &ClavioState::melodyOctaveOffset},
        {"melodyChannel", &ClavioState::melodyChannel},
        {"program", &ClavioState::program},
        {"smoothCenter", &ClavioState::smoothCenter},
    };
    constexpr std::int64_t beyondInt = std::int64_t{1} << 32;
    const std::vector<std::pair<std::int64_t, int>> readings{
        {-7, -7}, {beyondInt + 5, std::numeric_limits<int>::max()}, {-beyondInt - 5, std::numeric_limits<int>::min()}};
    const QMetaObject& meta = PerformanceSettings::staticMetaObject;
    for (const auto& [name, field] : integers) {
        const QMetaProperty property = meta.property(meta.indexOfProperty(name));
        EXPECT_STREQ(property.metaType().name(), "int") << name;
        for (const auto& [stored, read] : readings) {
            ClavioState state;
            state.*field = stored;
            settings.setState(state);
            const QVariant value = property.read(&settings);
            EXPECT_STREQ(value.metaType().name(), "int") << name;
            EXPECT_EQ(value.toLongLong(), read) << name << " stored as " << stored;
        }
    }
}

// The settings of a running controller: what their changes do to the notes
// that sound.
class ControllerSettings : public ControllerFixture {
protected:
    void SetUp() override { startController(std::make_unique<NullMidiBackend>()); }
};

struct ChangeCase {
    const char* name;
    std::function<void(PerformanceSettings&)> change;
    bool releases;
    bool rebuilds;
};

TEST_F(ControllerSettings, SettingChangesReleaseAndRebuildOrNot)
{
    const std::vector<ChangeCase> cases{
        {"root", [](PerformanceSettings& c) { c.setRootSemitone(2); }, true, true},
        {"scale", [](PerformanceSettings& c) { c.setScaleName("Dorian"); }, true, true},
        {"octave", [](PerformanceSettings& c) { c.setGlobalOctaveOffset(1); }, true, true},
        {"chord mode", [](PerformanceSettings& c) { c.setChordMode("Seventh"); }, true, true},
        {"note limit", [](PerformanceSettings& c) { c.setMaxChordNotes(3); }, true, true},
        {"split", [](PerformanceSettings& c) { c.setSplitModeEnabled(true); }, true, true},
        {"melody octave", [](PerformanceSettings& c) { c.setMelodyOctaveOffset(1); }, true, true},
        {"channel", [](PerformanceSettings& c) { c.setMidiChannel(2); }, true, true},
        {"layout", [](PerformanceSettings& c) { c.setKeyboardLayout("QWERTZ"); }, true, true},
        {"complexity", [](PerformanceSettings& c) { c.setVoicingComplexity(30); }, true, true},
        {"hold", [](PerformanceSettings& c) { c.setHoldMode(true); }, true, false},
        {"smart hold", [](PerformanceSettings& c) { c.setSmartHoldMode(true); }, true, false},
        {"base note", [](PerformanceSettings& c) { c.setBaseMidiC(48); }, false, false},
        {"velocity", [](PerformanceSettings& c) { c.setVelocity(90); }, false, false},
        {"humanize", [](PerformanceSettings& c) { c.setHumanizeVelocity(3); }, false, false},
        {"strum", [](PerformanceSettings& c) { c.setStrumMilliseconds(20); }, false, false},
        {"bass", [](PerformanceSettings& c) { c.setBassNoteEnabled(true); }, false, false},
        {"bass octave", [](PerformanceSettings& c) { c.setBassOctaveDown(2); }, false, false},
        {"melody channel", [](PerformanceSettings& c) { c.setMelodyChannel(3); }, true, true},
        {"program", [](PerformanceSettings& c) { c.setProgram(5); }, false, false},
        // The octave keys step while notes sound, and release nothing.
        {"octave while playing",
         [](PerformanceSettings& c) {
             ClavioState next = c.state();
             next.globalOctaveOffset = 1;
             next.melodyOctaveOffset = -1;
             c.setStateWhilePlaying(next);
         },
         false, false},
        {"smooth", [](PerformanceSettings& c) { c.setSmoothVoicing(true); }, false, false},
        {"smooth centre", [](PerformanceSettings& c) { c.setSmoothCenter(55); }, false, false},
        {"show inversions", [](PerformanceSettings& c) { c.setShowInversions(true); }, false, false},
        {"unknown chord mode text", [](PerformanceSettings& c) { c.setChordMode("triad"); }, false, false},
    };
    for (const auto& c : cases) {
        settings().setState(majorTriads());
        controller().handleKeyDown("a");
        const MidiNoteEngine* engineBefore = &controller().engine();
        c.change(settings());
        EXPECT_EQ(controller().keyHighlights()->activeKeySet().empty(), c.releases) << c.name;
        EXPECT_EQ(controller().engine().activeNotesByKey().empty(), c.releases) << c.name;
        EXPECT_EQ(&controller().engine() != engineBefore, c.rebuilds) << c.name;
        EXPECT_EQ(controller().currentChordText() == "-", c.releases) << c.name;
    }
}

} // namespace
