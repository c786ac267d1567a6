#pragma once

#include "controller/NoticeQueue.h"
#include "controller/PresetFilePanels.h"
#include "controller/PresetListModel.h"
#include "engine/ClavioState.h"
#include "midi/Scheduler.h"
#include "storage/PresetFileError.h"
#include "storage/PresetStore.h"
#include "storage/TAVROPreset.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The presets the preset menu offers, the one chosen, and the preset files
// the Load and Save buttons read and write. Settings the player changed
// since choosing a preset are kept in the preferences a moment after each
// change, so that a quit or a crash loses none of them. Choosing a preset hands its
// state to the owner, and saving one asks the owner for the state to keep,
// through the two hooks; the owner sets both before the first use. The
// list and the choice are stored in the preferences. Lives on the main
// thread.
class PresetLibrary : public QObject {
    Q_OBJECT

    Q_PROPERTY(PresetListModel* presets READ presets CONSTANT)
    Q_PROPERTY(QString selectedPresetID READ selectedPresetID WRITE setSelectedPresetID NOTIFY
                   selectedPresetIDChanged)
    // A problem met while reading the stored presets, or a preset file that
    // could not be loaded or saved, for the window to show once; problems
    // told meanwhile follow one by one. Empty when there is none.
    Q_PROPERTY(QString presetsProblem READ presetsProblem NOTIFY presetsProblemChanged)
    // The settings differ from those of the chosen preset.
    Q_PROPERTY(bool isEdited READ isEdited NOTIFY isEditedChanged)
    // The chosen preset is one the player may rename or delete.
    Q_PROPERTY(bool isCustomPresetSelected READ isCustomPresetSelected NOTIFY selectedPresetIDChanged)

public:
    // What Undo brings back: the presets, the one chosen with what choosing
    // it put in place, and the settings.
    struct Snapshot {
        std::vector<TAVROPreset> presets;
        std::string selectedPresetID;
        ClavioState savedState;
        ClavioState state;

        bool operator==(const Snapshot&) const = default;
    };

    // Starts from the presets read from `preferences`, with
    // `selectedPresetID` chosen as having put `savedState` in place; that
    // state is not handed over, since the owner starts from it or from the
    // changes kept of it. The preferences and `scheduler`, which delays
    // keeping the changes, must outlive the library.
    PresetLibrary(PreferenceStore& preferences, Scheduler& scheduler, PresetLoadResult loaded,
                  std::string selectedPresetID, ClavioState savedState, QObject* parent = nullptr);
    // Keeps the changes not yet kept.
    ~PresetLibrary() override;

    // Puts a preset's state in place; `alwaysReset` releases what sounds and
    // rebuilds even when nothing changed, as choosing a preset does.
    std::function<void(const ClavioState& state, bool alwaysReset)> applyState;
    // The settings a preset saved now keeps.
    std::function<ClavioState()> currentState;

    PresetListModel* presets() const { return presetList_; }
    const std::vector<TAVROPreset>& presetList() const { return presetList_->presets(); }
    QString selectedPresetID() const { return QString::fromStdString(selectedPresetID_); }
    // An id of no preset in the list changes nothing but the selection.
    void setSelectedPresetID(const QString& id);
    // Replaces the custom preset of the same name, or adds it at the end.
    void upsertPreset(const TAVROPreset& preset);
    bool isCustomPresetSelected() const;
    // The preset's name; empty for an id of no preset.
    Q_INVOKABLE QString presetName(const QString& id) const;
    // Renames a custom preset in its place in the list. False, changing
    // nothing, for the built-in preset and for a name that is empty or that
    // another preset has.
    Q_INVOKABLE bool renamePreset(const QString& id, const QString& name);
    // Deletes a custom preset; Undo brings it back. Deleting the chosen one
    // chooses the built-in preset and keeps the settings as they are, as
    // its edits, so that nothing the player set is lost.
    Q_INVOKABLE void deletePreset(const QString& id);
    std::string currentPresetNameForSaving() const;
    // What the save panel offers: that name as one file name with the
    // preset suffix, so that no name can choose another folder.
    QString presetFileNameForSaving() const;

    void setPresetFilePanels(PresetFilePanels panels) { panels_ = std::move(panels); }
    Q_INVOKABLE void openPresetFromFile();
    // What the Load button does with the file chosen in its dialog: a file
    // that cannot be read or is no preset changes nothing.
    std::optional<PresetFileError> loadPresetFile(const QString& path);
    // The same for a file handed over from elsewhere (the file manager, the
    // command line, a later start); one it cannot load is told in the
    // window, with the alert sound.
    void openPresetFile(const QString& path);
    // Offers to update an edited custom preset in place first; saving over
    // a file or a custom preset's name asks before it replaces them.
    Q_INVOKABLE void savePresetToFile();

    // The owner calls it after every change of its settings.
    void settingsChanged();
    bool isEdited() const { return isEdited_; }
    // The chosen preset's own settings again.
    Q_INVOKABLE void revertToSaved();
    // How long after a change the changed settings are kept at the latest.
    static constexpr std::chrono::milliseconds editsKeepingDelay{500};
    // Changes wait for that moment to pass.
    bool hasEditsToKeep() const { return pendingKeeping_ != 0; }

    Snapshot snapshot() const;
    // Puts it all in place again and stores it, as a change made by the
    // player would; notes sound on unless another preset is chosen.
    void restore(const Snapshot& snapshot);

    const QString& presetsProblem() const { return presetsProblems_.shown(); }
    Q_INVOKABLE void dismissPresetsProblem();

signals:
    void selectedPresetIDChanged();
    void presetsProblemChanged();
    void isEditedChanged();
    // After each change the player made, once for a change of several parts.
    void changed();

private:
    // The changes made while one lives are one.
    class ChangeBatch {
    public:
        explicit ChangeBatch(PresetLibrary& library);
        ~ChangeBatch();
        ChangeBatch(const ChangeBatch&) = delete;
        ChangeBatch& operator=(const ChangeBatch&) = delete;

    private:
        PresetLibrary& library_;
    };

    void tellChanged();
    // Stores the list and shows it.
    void setPresetList(std::vector<TAVROPreset> presets);
    void selectPreset(const std::string& id);
    void loadSelectedPreset();
    const TAVROPreset* findPreset(const std::string& id) const;
    void keepEdits();

    // The panel's answer goes on to `chosen` with the path.
    void choosePresetFilePath(const PresetFilePanel& panel, void (PresetLibrary::*chosen)(const QString&));
    void choosePresetFileToSave();
    void saveToChosenPresetFile(const QString& path);
    void savePresetFile(const QString& path);
    void updateSelectedPreset();
    bool hasCustomPresetNamed(const std::string& name) const;
    // The answer goes on to `then` while the library lives.
    void ask(const PresetQuestion& question, std::function<void(std::optional<int> button)> then);
    // The user hears that it failed and reads which file and why; the log
    // says it too.
    void refusePresetFile(const QString& notice, const QString& path, const PresetFileError& error);

    PreferenceStore& preferences_;
    Scheduler& scheduler_;
    PresetListModel* presetList_;
    std::string selectedPresetID_;
    NoticeQueue presetsProblems_;
    PresetFilePanels panels_;
    // What choosing the selected preset put in place.
    ClavioState savedState_;
    bool isEdited_ = false;
    // The changes to keep, and those the preferences hold.
    std::optional<TAVROPreset> edits_;
    std::optional<TAVROPreset> keptEdits_;
    Scheduler::TaskId pendingKeeping_ = 0;
    int changeBatches_ = 0;
    bool changedInBatch_ = false;
};
