#include "ControllerFixture.h"
#include "LogRecorder.h"
#include "midi/backends/null/NullMidiBackend.h"
#include "SmallFilesystem.h"
#include "storage/AppPreferences.h"
#include "storage/PresetStore.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <functional>
#include <memory>

namespace {

using Asking = std::function<std::optional<int>(const PresetQuestion&)>;

// The button of that text, or none.
std::optional<int> button(const PresetQuestion& question, const QString& text)
{
    const auto index = question.buttons.indexOf(text);
    return index >= 0 ? std::optional(int(index)) : std::nullopt;
}

// A user who saves a file of their own rather than update a preset, and
// replaces whatever it asks about.
std::optional<int> savingAsAndReplacing(const PresetQuestion& question)
{
    if (const auto saveAs = button(question, QStringLiteral("Save As\u2026")))
        return saveAs;
    return button(question, QStringLiteral("Replace"));
}

// Panels that answer as soon as they are shown, as a user who picks at once.
PresetFilePanels answeringAtOnce(std::function<std::optional<QString>(const PresetFilePanel&)> choose,
                                 std::function<void()> beep, Asking asking = savingAsAndReplacing)
{
    return {[choose = std::move(choose)](const PresetFilePanel& panel, const PresetFilePanels::Answer& answer) {
                answer(choose(panel));
            },
            std::move(beep),
            [asking = std::move(asking)](const PresetQuestion& question, const PresetFilePanels::Choice& choice) {
                choice(asking(question));
            }};
}

// The presets of a running controller: choosing them, their files, and the
// presets it starts from.
class Presets : public ControllerFixture {
protected:
    void SetUp() override { startController(std::make_unique<NullMidiBackend>()); }
};

TEST_F(Presets, ChoosingAPresetStoresItAndReleasesNotes)
{
    TAVROPreset preset{"ABC", "Dorian Pad", TAVROPreset::defaultPreset().state, false};
    preset.state.scaleName = "Dorian";
    controller().presetLibrary()->upsertPreset(preset);
    settings().setState(majorTriads());
    controller().handleKeyDown("a");
    controller().presetLibrary()->setSelectedPresetID("ABC");
    EXPECT_EQ(settings().state(), preset.state);
    EXPECT_TRUE(controller().keyHighlights()->activeKeySet().empty());
    EXPECT_EQ(AppPreferences::loadSelectedPresetID(preferences(), controller().presetLibrary()->presetList()), "ABC");
    EXPECT_EQ(controller().presetLibrary()->currentPresetNameForSaving(), "Dorian Pad");
    // An unknown id changes nothing.
    controller().presetLibrary()->setSelectedPresetID("nope");
    EXPECT_EQ(settings().state(), preset.state);
}

TEST_F(Presets, SavingAPresetFileReplacesTheSameNameOnly)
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

    settings().setVelocity(77);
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

TEST_F(Presets, SavingOverAPresetFileThatCannotBeWrittenWholeBeepsAndKeepsIt)
{
    const QString path = folders().home() + "/Mine.tvp";
    int beeps = 0;
    controller().presetLibrary()->setPresetFilePanels(
        answeringAtOnce([&](const PresetFilePanel&) { return std::optional(path); }, [&] { ++beeps; }));
    controller().presetLibrary()->savePresetToFile();
    const QByteArray saved = TemporaryUserFolders::readFile(path);
    const auto presets = controller().presetLibrary()->presetList();
    const QString selected = controller().presetLibrary()->selectedPresetID();

    settings().setVelocity(77);
    const LogRecorder log;
    {
        // The file's first bytes fit, its end does not: the write is cut.
        const FileSizeLimit limit(saved.size() / 2);
        controller().presetLibrary()->savePresetToFile();
    }
    EXPECT_EQ(beeps, 1);
    const QStringList warnings = log.warnings("tavro.storage");
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith("TAVRO could not save the preset file " + path + ": "))
        << warnings[0].toStdString();
    // The window shows what the log says.
    EXPECT_EQ(controller().presetLibrary()->presetsProblem(), warnings[0]);
    EXPECT_EQ(TemporaryUserFolders::readFile(path), saved);
    EXPECT_EQ(controller().presetLibrary()->presetList(), presets);
    EXPECT_EQ(controller().presetLibrary()->selectedPresetID(), selected);
}

TEST_F(Presets, OpeningAPresetFileLoadsItAsCustom)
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
    EXPECT_EQ(settings().state().rootSemitone, 7);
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
    EXPECT_EQ(settings().state().rootSemitone, 7);
}

// Whatever keeps a file from loading, the user hears the alert of a failed
// save, and the window and the log say which file and why.
TEST_F(Presets, OpeningWhatIsNoReadablePresetBeepsTellsWhyAndChangesNothing)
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
        EXPECT_EQ(controller().presetLibrary()->presetsProblem(),
                  "TAVRO could not load the preset file " + path + ": " + PresetStore::read(path).error->message);
        controller().presetLibrary()->dismissPresetsProblem();
        EXPECT_EQ(controller().presetLibrary()->presetList().size(), 1u);
        EXPECT_EQ(controller().presetLibrary()->selectedPresetID(), "default");
    }
}

// The window's panels answer after the call has returned: the file loads
// only then.
TEST_F(Presets, APresetFileLoadsOnceThePanelAnswers)
{
    const QString path = folders().home() + "/Later.tvp";
    TAVROPreset later{"L1", "Later", TAVROPreset::defaultPreset().state, false};
    later.state.rootSemitone = 5;
    ASSERT_FALSE(PresetStore::write(later, path));
    PresetFilePanels::Answer answer;
    controller().presetLibrary()->setPresetFilePanels(
        {[&](const PresetFilePanel&, PresetFilePanels::Answer shown) { answer = std::move(shown); }, {}, {}});
    controller().presetLibrary()->openPresetFromFile();
    ASSERT_TRUE(answer);
    EXPECT_EQ(controller().presetLibrary()->presetList().size(), 1u);
    answer(path);
    EXPECT_EQ(controller().presetLibrary()->selectedPresetID(), "L1");
    EXPECT_EQ(settings().state().rootSemitone, 5);
}

TEST_F(Presets, TheSavePanelOffersThePresetNameAsOneFileName)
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

// A file that fails while the notice of another is open is told after it,
// also when it is the same file again.
TEST_F(Presets, PresetFileProblemsAreToldOneAfterAnother)
{
    const QString missing = folders().home() + "/Missing.tvp";
    const QString lost = folders().home() + "/missing/folder/Lost.tvp";
    std::optional<QString> chosen;
    controller().presetLibrary()->setPresetFilePanels(
        answeringAtOnce([&](const PresetFilePanel&) { return chosen; }, {}));
    QSignalSpy changes(controller().presetLibrary(), &PresetLibrary::presetsProblemChanged);
    for (const QString& path : {missing, missing}) {
        chosen = path;
        controller().presetLibrary()->openPresetFromFile();
    }
    chosen = lost;
    controller().presetLibrary()->savePresetToFile();
    EXPECT_EQ(changes.count(), 1);
    QStringList shown;
    while (!controller().presetLibrary()->presetsProblem().isEmpty() && shown.size() < 4) {
        shown << controller().presetLibrary()->presetsProblem().section(':', 0, 0);
        controller().presetLibrary()->dismissPresetsProblem();
    }
    EXPECT_EQ(shown, (QStringList{"TAVRO could not load the preset file " + missing,
                                  "TAVRO could not load the preset file " + missing,
                                  "TAVRO could not save the preset file " + lost}));
}

struct ReplaceCase {
    const char* name;
    // Mine.tvp is there already, in the folder saved to.
    bool fileExists;
    // A custom preset named Mine is in the list.
    bool nameTaken;
    QString question;
    QString detail;
};

// Saving over a file or a custom preset's name asks first; cancelled, it
// writes nothing and changes nothing, and answered, it replaces both.
class SavingOverSomething : public Presets, public testing::WithParamInterface<ReplaceCase> {};

TEST_P(SavingOverSomething, AsksBeforeItReplaces)
{
    const QString path = folders().home() + "/Mine.tvp";
    if (GetParam().fileExists)
        TemporaryUserFolders::writeFile(path, "earlier bytes");
    if (GetParam().nameTaken)
        controller().presetLibrary()->upsertPreset({"OLD", "Mine", TAVROPreset::defaultPreset().state, false});
    const auto before = controller().presetLibrary()->presetList();
    settings().setVelocity(77);
    std::vector<PresetQuestion> asked;
    std::optional<int> answer;
    controller().presetLibrary()->setPresetFilePanels(answeringAtOnce(
        [&](const PresetFilePanel&) { return std::optional(path); }, {},
        [&](const PresetQuestion& question) {
            asked.push_back(question);
            return answer;
        }));

    for (const QString& cancel : {QString(), QStringLiteral("Cancel")}) {
        asked.clear();
        answer = cancel.isEmpty() ? std::nullopt : std::optional(1);
        controller().presetLibrary()->savePresetToFile();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0], (PresetQuestion{GetParam().question, GetParam().detail, {"Replace", "Cancel"}}));
        EXPECT_EQ(QFileInfo::exists(path), GetParam().fileExists);
        if (GetParam().fileExists) {
            EXPECT_EQ(TemporaryUserFolders::readFile(path), "earlier bytes");
        }
        EXPECT_EQ(controller().presetLibrary()->presetList(), before);
        EXPECT_EQ(PresetStore::load(preferences()).presets, before);
    }

    answer = 0;
    controller().presetLibrary()->savePresetToFile();
    const auto read = PresetStore::read(path);
    ASSERT_TRUE(read.preset);
    EXPECT_EQ(read.preset->state.velocity, 77);
    ASSERT_EQ(controller().presetLibrary()->presetList().size(), 2u);
    EXPECT_EQ(controller().presetLibrary()->presetList()[1], *read.preset);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SavingOverSomething,
    testing::Values(ReplaceCase{"file", true, false, "\u201cMine.tvp\u201d already exists. Do you want to replace it?",
                                "The file is replaced."},
                    ReplaceCase{"preset_name", false, true,
                                "A preset named \u201cMine\u201d already exists. Do you want to replace it?",
                                "The custom preset of that name is replaced."},
                    ReplaceCase{"both", true, true, "\u201cMine.tvp\u201d already exists. Do you want to replace it?",
                                "The file and the custom preset of that name are replaced."}),
    [](const auto& info) { return std::string(info.param.name); });

// Save on an edited custom preset offers to update it in place: same id,
// same place in the list, the changed settings, no file and no longer
// edited.
TEST_F(Presets, SavingAnEditedCustomPresetOffersToUpdateItInPlace)
{
    controller().presetLibrary()->upsertPreset({"C1", "Mine", TAVROPreset::defaultPreset().state, false});
    controller().presetLibrary()->upsertPreset({"C2", "Other", TAVROPreset::defaultPreset().state, false});
    controller().presetLibrary()->setSelectedPresetID("C1");
    int filePanels = 0;
    std::vector<PresetQuestion> asked;
    controller().presetLibrary()->setPresetFilePanels(answeringAtOnce(
        [&](const PresetFilePanel&) {
            ++filePanels;
            return std::optional<QString>();
        },
        {},
        [&](const PresetQuestion& question) {
            asked.push_back(question);
            return button(question, "Update");
        }));
    // Unchanged, it saves a file as before.
    controller().presetLibrary()->savePresetToFile();
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(filePanels, 1);

    settings().setVelocity(77);
    controller().presetLibrary()->savePresetToFile();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "Do you want to update the preset \u201cMine\u201d with the changed settings?");
    EXPECT_EQ(asked[0].buttons, (QStringList{"Update", "Save As\u2026", "Cancel"}));
    EXPECT_EQ(filePanels, 1);
    const auto& presets = controller().presetLibrary()->presetList();
    ASSERT_EQ(presets.size(), 3u);
    EXPECT_EQ(presets[1].id, "C1");
    EXPECT_EQ(presets[1].state.velocity, 77);
    EXPECT_EQ(presets[2].name, "Other");
    EXPECT_FALSE(controller().presetLibrary()->isEdited());
    EXPECT_EQ(PresetStore::load(preferences()).presets, presets);
}

class PresetsAtStartup : public ControllerFixture {};

TEST_F(PresetsAtStartup, StartsFromTheStoredSelection)
{
    TAVROPreset stored{"S1", "Stored", TAVROPreset::defaultPreset().state, false};
    stored.state.midiChannel = 5;
    PresetStore::save(preferences(), {TAVROPreset::defaultPreset(), stored});
    AppPreferences::saveSelectedPresetID(preferences(), "S1");
    startController(std::make_unique<NullMidiBackend>());
    EXPECT_EQ(settings().state(), stored.state);
    EXPECT_EQ(controller().presetLibrary()->selectedPresetID(), "S1");
    EXPECT_TRUE(controller().presetLibrary()->presetsProblem().isEmpty());
}

TEST_F(PresetsAtStartup, UnreadablePresetsAreReportedOnce)
{
    preferences().setData(QLatin1StringView("TAVRO.CustomPresets.v1"), "[{\"id\": 1}]");
    startController(std::make_unique<NullMidiBackend>());
    EXPECT_TRUE(controller().presetLibrary()->presetsProblem().startsWith("Some saved presets could not be read."));
    EXPECT_EQ(settings().state(), TAVROPreset::defaultPreset().state);
    controller().presetLibrary()->dismissPresetsProblem();
    EXPECT_TRUE(controller().presetLibrary()->presetsProblem().isEmpty());
}

} // namespace
