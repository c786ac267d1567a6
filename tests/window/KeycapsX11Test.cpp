#include "ControllerFixture.h"
#include "KeyboardGridCells.h"
#include "midi/backends/null/NullMidiBackend.h"
#include "storage/AppPreferences.h"
#include "storage/PresetStore.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include "input/x11/XcbXkb.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Sets the display's keyboard map as a user's desktop would.
void setKeyboardMap(const QString& layout, const QString& variant = {})
{
    QStringList arguments{"-layout", layout};
    if (!variant.isEmpty())
        arguments << "-variant" << variant;
    ASSERT_EQ(QProcess::execute("setxkbmap", arguments), 0) << "setxkbmap " << arguments.join(' ').toStdString();
}

// Locks the active layout of the core keyboard to `group`, as a layout
// switcher on the panel does.
void lockLayoutGroup(std::uint8_t group)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const auto useExtension = xcb_xkb_use_extension(connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION);
    std::free(xcb_xkb_use_extension_reply(connection, useExtension, nullptr));
    std::free(xcb_request_check(connection, xcb_xkb_latch_lock_state_checked(connection, XCB_XKB_ID_USE_CORE_KBD, 0, 0,
                                                                             1, static_cast<xcb_xkb_group_t>(group),
                                                                             0, 0, 0)));
    xcb_disconnect(connection);
}

// A cell of the on-screen keyboard by where it is shown: row 0 is the number
// row.
struct Cell {
    int row;
    int index;
};

// The Q row's first and sixth keys, the home row's tenth and eleventh, the
// bottom row's first, and the number row's second and eleventh.
const std::array<Cell, 7> probedCells{{{1, 0}, {1, 5}, {2, 9}, {2, 10}, {3, 0}, {0, 1}, {0, 10}}};

struct MapCase {
    const char* layout;
    const char* variant;
    // The labels of the probed cells, space-separated.
    const char* labels;
    const char* hotkey;
};

// The labels of the probed cells, space-separated.
QString probedLabels(const KeyboardGridModel& model)
{
    QStringList labels;
    for (const auto [row, index] : probedCells)
        labels << gridCell(model, row, index, KeyboardGridModel::LabelRole).toString();
    return labels.join(' ');
}

class Keycaps : public ControllerFixture {
protected:
    void SetUp() override
    {
        setKeyboardMap("us");
        startController(std::make_unique<NullMidiBackend>());
        ASSERT_NE(controller().keyboardMap(), nullptr);
        // The table that differs most from most of the maps below.
        settings().setKeyboardLayout(QStringLiteral("QWERTZ"));
        model_.setState(settings().state());
        model_.setKeyboardMap(controller().keyboardMap());
    }

    void TearDown() override
    {
        ControllerFixture::TearDown();
        setKeyboardMap("us");
    }

    // Waits for the notice of the new map, then compares.
    void expectShown(const QString& labels, const QString& hotkey)
    {
        (void)QTest::qWaitFor([&] {
            return probedLabels(model_) == labels && keyInputs().globalPlayHotkey()->displayedText() == hotkey;
        });
        EXPECT_EQ(probedLabels(model_), labels);
        EXPECT_EQ(keyInputs().globalPlayHotkey()->displayedText(), hotkey);
    }

    KeyboardGridModel model_;
};

TEST_F(Keycaps, FollowTheMapTheSessionSwitchesTo)
{
    const std::array<MapCase, 6> cases{{
        {"de", "", "Q Z Ö Ä Y 2 ß", "^"},
        {"us", "", "Q Y ; ' Z 2 -", "`"},
        {"fr", "", "A Y M Ù W É )", "²"},
        {"se", "", "Q Y Ö Ä Z 2 +", "§"},
        {"us", "dvorak", "' F S - ; 2 [", "`"},
        {"de", "", "Q Z Ö Ä Y 2 ß", "^"},
    }};
    for (const auto& [layout, variant, labels, hotkey] : cases) {
        SCOPED_TRACE(std::string(layout) + " " + variant);
        setKeyboardMap(layout, variant);
        expectShown(QString::fromUtf8(labels), QString::fromUtf8(hotkey));
    }
}

TEST_F(Keycaps, LeaveWhatEachKeyPlaysAsItWas)
{
    setKeyboardMap("fr");
    expectShown(QString::fromUtf8("A Y M Ù W É )"), QString::fromUtf8("²"));
    // The cells still name their keys as the chosen layout table does.
    EXPECT_EQ(settings().keyboardLayout(), QStringLiteral("QWERTZ"));
    EXPECT_EQ(gridCell(model_, 1, 0, KeyboardGridModel::KeyRole).toString(), QStringLiteral("q"));
    EXPECT_EQ(gridCell(model_, 1, 5, KeyboardGridModel::KeyRole).toString(), QStringLiteral("z"));
}

TEST_F(Keycaps, FollowASwitchBetweenTheLayoutsOfOneMap)
{
    setKeyboardMap("us,de");
    expectShown(QString::fromUtf8("Q Y ; ' Z 2 -"), QString::fromUtf8("`"));
    lockLayoutGroup(1);
    expectShown(QString::fromUtf8("Q Z Ö Ä Y 2 ß"), QString::fromUtf8("^"));
    lockLayoutGroup(0);
    expectShown(QString::fromUtf8("Q Y ; ' Z 2 -"), QString::fromUtf8("`"));
}

TEST_F(Keycaps, ShowARecordedHotkeyByItsKeyAndModifiers)
{
    // The key right of "L" on every map, recorded on a German one.
    keyInputs().globalPlayHotkey()->setRecorded(QString::fromUtf8("ö"), 41, HotkeyModifiers::shift);
    setKeyboardMap("de");
    expectShown(QString::fromUtf8("Q Z Ö Ä Y 2 ß"), QString::fromUtf8("Shift+ö"));
    setKeyboardMap("us");
    expectShown(QString::fromUtf8("Q Y ; ' Z 2 -"), QString::fromUtf8("Shift+;"));
}

// A hotkey typed as a character is found by the chosen layout table, and
// the window hears of it when that table changes.
TEST_F(Keycaps, ShowATypedHotkeyByTheKeyOfTheChosenTable)
{
    GlobalPlayHotkey& hotkey = *keyInputs().globalPlayHotkey();
    hotkey.setKey(QStringLiteral("z"));
    EXPECT_EQ(hotkey.displayedText(), QStringLiteral("y"));
    QSignalSpy shown(&hotkey, &GlobalPlayHotkey::displayedTextChanged);
    settings().setKeyboardLayout(QStringLiteral("QWERTY"));
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(hotkey.displayedText(), QStringLiteral("z"));
}

// The first start chooses the layout table from the session's map; later
// starts keep what is stored.
class FirstStart : public ControllerFixture {
protected:
    void TearDown() override
    {
        ControllerFixture::TearDown();
        setKeyboardMap("us");
    }
};

TEST_F(FirstStart, ChoosesQwertzOnlyForGermanAustrianAndSwissMaps)
{
    struct Case {
        const char* layout;
        const char* variant;
        const char* chosen;
    };
    const std::array<Case, 8> cases{{
        {"de", "", "QWERTZ"},
        {"at", "", "QWERTZ"},
        {"ch", "", "QWERTZ"},
        {"ch", "fr", "QWERTZ"},
        {"us", "", "QWERTY"},
        {"fr", "", "QWERTY"},
        {"se", "", "QWERTY"},
        {"gb", "", "QWERTY"},
    }};
    for (const auto& [layout, variant, chosen] : cases) {
        SCOPED_TRACE(std::string(layout) + " " + variant);
        setKeyboardMap(layout, variant);
        TemporaryUserFolders firstStart;
        PreferenceStore store;
        ManualScheduler clock;
        const auto first = makeController(std::make_unique<NullMidiBackend>(), clock, store);
        EXPECT_EQ(first->settings()->keyboardLayout(), QString::fromUtf8(chosen));
        // The built-in preset itself keeps its values.
        EXPECT_EQ(PresetStore::load(store).presets.front(), TAVROPreset::defaultPreset());
    }
}

TEST_F(FirstStart, KeepsTheChoiceWhenTheMapChangesLater)
{
    setKeyboardMap("us");
    startController(std::make_unique<NullMidiBackend>());
    EXPECT_EQ(settings().keyboardLayout(), QStringLiteral("QWERTY"));
    AppPreferences::markTutorialCompleted(preferences());
    ControllerFixture::TearDown();

    setKeyboardMap("de");
    PreferenceStore reopened;
    ManualScheduler clock;
    const auto later = makeController(std::make_unique<NullMidiBackend>(), clock, reopened);
    EXPECT_EQ(later->settings()->keyboardLayout(), QStringLiteral("QWERTY"));
}

TEST_F(FirstStart, LeavesSettingsStoredBeforeAsTheyAre)
{
    setKeyboardMap("us");
    // Someone who has started TAVRO before, with the layout of those days.
    AppPreferences::markTutorialCompleted(preferences());
    startController(std::make_unique<NullMidiBackend>());
    EXPECT_EQ(settings().keyboardLayout(), QStringLiteral("QWERTZ"));
    EXPECT_FALSE(AppPreferences::loadStartKeyboardLayout(preferences()));
}

} // namespace
