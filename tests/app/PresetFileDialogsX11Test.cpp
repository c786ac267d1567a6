#include "controller/PerformanceController.h"
#include "LogRecorder.h"
#include "NamedPipe.h"
#include "QuickDialog.h"
#include "ShellFixture.h"
#include "storage/PresetStore.h"
#include "window/PresetFileDialogs.h"
#include "window/WindowResources.h"
#include "XBellListener.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QQmlEngine>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using namespace Qt::Literals::StringLiterals;

// The preset file dialogs of a started TAVRO, over its window, with a preset
// the user saved earlier and a file of another kind in the folder both
// dialogs start in.
class PresetDialogs : public ShellFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(start());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        mine.state.rootSemitone = 7;
        ASSERT_FALSE(PresetStore::write(mine, folder() + u"/Mine.tvp"_s));
        TemporaryUserFolders::writeFile(folder() + u"/notes.txt"_s, "not a preset");
    }

    static QString folder() { return PresetStore::defaultPresetDirectory(); }
    static QStringList filesInFolder() { return QDir(folder()).entryList(QDir::Files, QDir::Name); }

    // Runs the controller's action, answers the file dialog that it shows
    // and waits until the dialog has closed, which is when the controller
    // goes on. False when no dialog showed, or when `answer` could not answer
    // it and it was closed unanswered.
    bool answerFileDialog(void (PresetLibrary::*action)(), const std::function<bool(const QuickDialog&)>& answer)
    {
        (shell().controller().presetLibrary()->*action)();
        std::vector<QuickDialog> dialogs;
        if (!QTest::qWaitFor([&] {
                dialogs = QuickDialog::openOver(window(), "QQuickFileDialogImpl");
                return dialogs.size() == 1;
            }))
            return false;
        const bool answered = answer(dialogs.front());
        if (!answered)
            dialogs.front().reject();
        return QTest::qWaitFor([this] { return QuickDialog::openOver(window(), "QQuickFileDialogImpl").empty(); })
               && answered;
    }

    // The entries of the dialog's list once they show `names`, or as they
    // are when they never do: Qt reads the folder on a thread of its own, and
    // reads it again once the filter applies.
    static QList<QQuickItem*> listing(const QuickDialog& dialog, const QStringList& names)
    {
        QList<QQuickItem*> entries;
        (void)QTest::qWaitFor([&] {
            entries = dialog.itemsWith("fileName");
            return namesOf(entries) == names;
        });
        return entries;
    }

    static QStringList namesOf(const QList<QQuickItem*>& entries)
    {
        QStringList names;
        for (const QQuickItem* entry : entries)
            names.append(entry->property("fileName").toString());
        return names;
    }

    // Loads the first of the files the Load dialog lists, once it lists
    // exactly these; false when it never did.
    bool loadFirstListed(const QStringList& presetFiles)
    {
        return answerFileDialog(&PresetLibrary::openPresetFromFile, [&](const QuickDialog& dialog) {
            const auto entries = listing(dialog, presetFiles);
            if (namesOf(entries) != presetFiles)
                return false;
            dialog.click(*entries.first());
            return dialog.clickButton(u"Load");
        });
    }

    TAVROPreset mine{"M1", "Mine", TAVROPreset::defaultPreset().state, false};
};

struct PanelCase {
    const char* name;
    void (PresetLibrary::*show)();
    QString title;
    QString acceptButton;
    // The save dialog alone has a name field, with a name filled in.
    std::optional<QString> offeredName;
};

class PresetDialogPanel : public PresetDialogs, public testing::WithParamInterface<PanelCase> {};

TEST_P(PresetDialogPanel, ShowsThePresetFolderThroughItsFilterAndCancellingChoosesNothing)
{
    const PanelCase& panel = GetParam();
    const auto presetsBefore = shell().controller().presetLibrary()->presetList();
    const QString selectedBefore = shell().controller().presetLibrary()->selectedPresetID();
    const bool answered = answerFileDialog(panel.show, [&](const QuickDialog& dialog) {
        EXPECT_EQ(dialog.value("title").toString(), panel.title);
        EXPECT_EQ(dialog.buttons(), (QStringList{panel.acceptButton, u"Cancel"_s}));
        EXPECT_EQ(dialog.value("currentFolder").toUrl(), QUrl::fromLocalFile(folder()));
        EXPECT_EQ(dialog.value("nameFilters").toStringList(), QStringList{u"TAVRO Preset (*.tvp)"_s});
        const QStringList presetFiles{u"Mine.tvp"_s};
        EXPECT_EQ(namesOf(listing(dialog, presetFiles)), presetFiles);
        const QQuickItem* nameField = dialog.find(u"fileNameTextField");
        EXPECT_EQ(nameField ? std::optional(nameField->property("text").toString()) : std::nullopt, panel.offeredName);
        // Typing goes to the name at once.
        EXPECT_TRUE(!nameField || nameField->hasActiveFocus());
        return dialog.clickButton(u"Cancel");
    });
    EXPECT_TRUE(answered);
    EXPECT_EQ(shell().controller().presetLibrary()->presetList(), presetsBefore);
    EXPECT_EQ(shell().controller().presetLibrary()->selectedPresetID(), selectedBefore);
    EXPECT_EQ(filesInFolder(), (QStringList{u"Mine.tvp"_s, u"notes.txt"_s}));
}

// The lightness most of the area has; under a line of text, its ground.
double groundLightness(const QImage& picture, const QRect& area)
{
    std::vector<double> values;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            values.push_back(picture.pixelColor(x, y).lightnessF());
    }
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Qt's own dialog, drawn inside the window, takes the window's dark colours:
// no light dialog glares over it, and every text stands out from its ground.
TEST_P(PresetDialogPanel, IsDrawnDarkLikeTheWindowWithReadableTexts)
{
    const bool answered = answerFileDialog(GetParam().show, [this](const QuickDialog& dialog) {
        EXPECT_TRUE(QuickDialog::waitForFrame(window()));
        const QImage picture = window().grabWindow();
        EXPECT_LT(groundLightness(picture, dialog.area().toAlignedRect() & picture.rect()), 0.3);
        QStringList unreadable;
        for (const QQuickItem* item : dialog.itemsWith("color")) {
            const QString text = item->property("text").toString();
            if (text.isEmpty())
                continue;
            const QRect area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
            const double ground = groundLightness(picture, area & picture.rect());
            if (std::abs(item->property("color").value<QColor>().lightnessF() - ground) < 0.4)
                unreadable.append(text);
        }
        EXPECT_TRUE(unreadable.isEmpty()) << "hard to read: " << unreadable.join(u", "_s).toStdString();
        return dialog.clickButton(u"Cancel");
    });
    EXPECT_TRUE(answered);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PresetDialogPanel,
    testing::Values(PanelCase{"open", &PresetLibrary::openPresetFromFile, u"Load TAVRO Preset"_s, u"Load"_s,
                              std::nullopt},
                    PanelCase{"save", &PresetLibrary::savePresetToFile, u"Save TAVRO Preset"_s, u"Save"_s,
                              u"Preset 1.tvp"_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PresetDialogs, OpeningLoadsTheChosenFile)
{
    ASSERT_TRUE(loadFirstListed({u"Mine.tvp"_s}));
    EXPECT_EQ(shell().controller().presetLibrary()->selectedPresetID(), u"M1"_s);
    EXPECT_EQ(shell().controller().settings()->state(), mine.state);
}

struct TypedNameCase {
    const char* name;
    std::string_view typed;
    // Return in the name field, or else a click on "Save".
    bool byReturn;
    // The file saved in the preset folder, so that the Load dialog lists it.
    QString savedFile;
};

class SavingATypedName : public PresetDialogs, public testing::WithParamInterface<TypedNameCase> {};

TEST_P(SavingATypedName, WritesItAsAPresetFile)
{
    const bool answered = answerFileDialog(&PresetLibrary::savePresetToFile, [this](const QuickDialog& dialog) {
        QQuickItem* nameField = dialog.find(u"fileNameTextField");
        if (!nameField)
            return false;
        dialog.click(*nameField);
        QTest::keySequence(&window(), QKeySequence::SelectAll);
        for (const char letter : GetParam().typed)
            QTest::keyClick(&window(), letter);
        if (!GetParam().byReturn)
            return dialog.clickButton(u"Save");
        QTest::keyClick(&window(), Qt::Key_Return);
        // A dialog left open is closed unanswered, and the test fails.
        return QTest::qWaitFor([this] { return QuickDialog::openOver(window(), "QQuickFileDialogImpl").empty(); });
    });
    ASSERT_TRUE(answered);
    const QString saved = GetParam().savedFile;
    QStringList files = QDir(folder()).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    QStringList expected{saved, u"Mine.tvp"_s, u"notes.txt"_s};
    expected.sort();
    EXPECT_EQ(files, expected);
    const auto read = PresetStore::read(folder() + u'/' + saved);
    ASSERT_TRUE(read.preset);
    EXPECT_EQ(read.preset->name, QFileInfo(saved).completeBaseName().toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Table, SavingATypedName,
    testing::Values(TypedNameCase{"save_button", "Chosen", false, u"Chosen.tvp"_s},
                    TypedNameCase{"return", "Chosen", true, u"Chosen.tvp"_s},
                    TypedNameCase{"with_the_extension", "Chosen.tvp", false, u"Chosen.tvp"_s},
                    TypedNameCase{"with_a_hyphen", "evil-typed", false, u"evil-typed.tvp"_s},
                    TypedNameCase{"hidden", ".hidden-typed", true, u".hidden-typed.tvp"_s},
                    TypedNameCase{"with_another_extension", "notes.txt.old", false, u"notes.txt.old.tvp"_s}),
    [](const auto& info) { return std::string(info.param.name); });

// Saving over a preset file asks first, over the window, and writes
// nothing until the user chose Replace.
TEST_F(PresetDialogs, SavingOverAPresetFileAsksBeforeItReplacesIt)
{
    const QString path = folder() + u"/Mine.tvp"_s;
    const QByteArray earlier = TemporaryUserFolders::readFile(path);
    const auto saveAsMine = [&] {
        return answerFileDialog(&PresetLibrary::savePresetToFile, [this](const QuickDialog& dialog) {
            QTest::keySequence(&window(), QKeySequence::SelectAll);
            for (const char letter : std::string_view("Mine"))
                QTest::keyClick(&window(), letter);
            return dialog.clickButton(u"Save");
        });
    };
    const auto questions = [this] { return QuickDialog::openOver(window(), "QQuickDialog"); };
    for (const QString& answer : {u"Cancel"_s, u"Replace"_s}) {
        ASSERT_TRUE(saveAsMine());
        ASSERT_TRUE(QTest::qWaitFor([&] { return questions().size() == 1; })) << answer.toStdString();
        EXPECT_EQ(questions()[0].value("text").toString(), u"\u201cMine.tvp\u201d already exists. Do you want to replace it?"_s);
        EXPECT_EQ(questions()[0].value("informativeText").toString(),
                  u"The file is replaced."_s);
        EXPECT_EQ(questions()[0].buttons(), (QStringList{u"Replace"_s, u"Cancel"_s}));
        if (answer == u"Cancel"_s) {
            // The sheet is drawn in the window's dark colours.
            ASSERT_TRUE(QuickDialog::waitForFrame(window()));
            const QImage picture = window().grabWindow();
            EXPECT_LT(groundLightness(picture, questions()[0].area().toAlignedRect() & picture.rect()), 0.3);
        }
        ASSERT_TRUE(questions()[0].clickButton(answer));
        ASSERT_TRUE(QTest::qWaitFor([&] { return questions().empty(); }));
        if (answer == u"Cancel"_s) {
            EXPECT_EQ(TemporaryUserFolders::readFile(path), earlier);
        }
    }
    const auto read = PresetStore::read(path);
    ASSERT_TRUE(read.preset);
    EXPECT_EQ(read.preset->state, shell().controller().settings()->state());
    EXPECT_NE(TemporaryUserFolders::readFile(path), earlier);
}

// A preset name that is a path, as a preset loaded from someone else's file
// may have, is offered as one file name in the presets folder.
TEST_F(PresetDialogs, SavingAPresetNamedAsAPathStaysInThePresetFolder)
{
    const TAVROPreset stray{"E1", "../../../evil", mine.state, false};
    shell().controller().presetLibrary()->upsertPreset(stray);
    shell().controller().presetLibrary()->setSelectedPresetID(u"E1"_s);
    const bool answered = answerFileDialog(&PresetLibrary::savePresetToFile, [](const QuickDialog& dialog) {
        EXPECT_EQ(dialog.value("currentFolder").toUrl(), QUrl::fromLocalFile(folder()));
        const QQuickItem* nameField = dialog.find(u"fileNameTextField");
        EXPECT_EQ(nameField ? nameField->property("text").toString() : QString(), u"evil.tvp"_s);
        return dialog.clickButton(u"Save");
    });
    ASSERT_TRUE(answered);
    EXPECT_EQ(filesInFolder(), (QStringList{u"Mine.tvp"_s, u"evil.tvp"_s, u"notes.txt"_s}));
    EXPECT_FALSE(QFileInfo::exists(folder() + u"/../../../evil.tvp"_s));
}

struct UnreadableCase {
    const char* name;
    // What the chosen preset file links to, in the presets folder.
    QString linkTarget;
};

// A preset file that leads to a pipe nobody writes to, to an endless device
// or to a file that is no preset: loading it answers at once with the alert
// and a notice that names the file, and changes nothing.
class UnreadablePresetFile : public PresetDialogs, public testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadablePresetFile, IsRefusedWithTheAlertWithoutWaiting)
{
    const NamedPipe pipe(folder() + u"/pipe"_s, std::chrono::seconds(20));
    std::filesystem::create_symlink(QDir(folder()).absoluteFilePath(GetParam().linkTarget).toStdString(),
                                    (folder() + u"/Hostile.tvp"_s).toStdString());
    const auto presetsBefore = shell().controller().presetLibrary()->presetList();
    const QString selectedBefore = shell().controller().presetLibrary()->selectedPresetID();
    XBellListener bell;

    ASSERT_TRUE(loadFirstListed({u"Hostile.tvp"_s, u"Mine.tvp"_s}));
    EXPECT_FALSE(pipe.readerWaited()) << "the load waited for a writer";
    EXPECT_TRUE(QTest::qWaitFor([&] { return bell.bellsHeard() == 1; })) << bell.bellsHeard() << " bells";
    const auto notices = [this] { return QuickDialog::openOver(window(), "QQuickMessageDialogImpl"); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return notices().size() == 1; }));
    const QString hostile = folder() + u"/Hostile.tvp"_s;
    EXPECT_EQ(notices()[0].value("text").toString(),
              u"TAVRO could not load the preset file %1: %2"_s.arg(hostile, PresetStore::read(hostile).error->message));
    EXPECT_EQ(shell().controller().presetLibrary()->presetList(), presetsBefore);
    EXPECT_EQ(shell().controller().presetLibrary()->selectedPresetID(), selectedBefore);
}

INSTANTIATE_TEST_SUITE_P(Table, UnreadablePresetFile,
                         testing::Values(UnreadableCase{"pipe", u"pipe"_s}, UnreadableCase{"dev_zero", u"/dev/zero"_s},
                                         UnreadableCase{"not_a_preset", u"notes.txt"_s}),
                         [](const auto& info) { return std::string(info.param.name); });

// Qt draws its own dialogs only in a Qt Quick window; one that cannot be
// shown, over another window or without a module it needs, answers as
// cancelled instead of leaving the controller waiting, and the log says
// why.
TEST(UnshownPresetDialog, ChoosesNothingInsteadOfWaiting)
{
    const LogRecorder log;
    QQmlEngine engine;
    WindowResources::install(engine);
    QWindow plainWindow;
    PresetFileDialogs dialogs(engine, plainWindow);
    const PresetFilePanel panel{PresetFilePanel::Kind::open, u"Load TAVRO Preset"_s, u"Load"_s, QDir::tempPath(),
                                PresetStore::fileType().nameFilter, {}};
    bool answered = false;
    std::optional<QString> chosen = u"unanswered"_s;
    dialogs.choosePath(panel, [&](const std::optional<QString>& path) {
        answered = true;
        chosen = path;
    });
    EXPECT_TRUE(answered);
    EXPECT_EQ(chosen, std::nullopt);
    EXPECT_EQ(log.warnings("tavro.window").size(), 1);
}

} // namespace
