#include "controller/PresetLibrary.h"

#include "storage/AppPreferences.h"
#include "storage/StorageLog.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QUuid>

#include <algorithm>

PresetLibrary::PresetLibrary(PreferenceStore& preferences, Scheduler& scheduler, PresetLoadResult loaded,
                             std::string selectedPresetID, ClavioState savedState, QObject* parent)
    : QObject(parent)
    , preferences_(preferences)
    , scheduler_(scheduler)
    , presetList_(new PresetListModel(this))
    , selectedPresetID_(std::move(selectedPresetID))
    , savedState_(std::move(savedState))
    , keptEdits_(AppPreferences::loadEditedPreset(preferences))
{
    if (loaded.problem)
        presetsProblems_.tell(*loaded.problem);
    presetList_->setPresets(std::move(loaded.presets));
}

PresetLibrary::~PresetLibrary()
{
    if (pendingKeeping_) {
        scheduler_.cancel(pendingKeeping_);
        keepEdits();
    }
}

const TAVROPreset* PresetLibrary::findPreset(const std::string& id) const
{
    for (const auto& preset : presetList()) {
        if (preset.id == id)
            return &preset;
    }
    return nullptr;
}

PresetLibrary::ChangeBatch::ChangeBatch(PresetLibrary& library)
    : library_(library)
{
    ++library_.changeBatches_;
}

PresetLibrary::ChangeBatch::~ChangeBatch()
{
    if (--library_.changeBatches_ > 0 || !library_.changedInBatch_)
        return;
    library_.changedInBatch_ = false;
    emit library_.changed();
}

void PresetLibrary::tellChanged()
{
    if (changeBatches_ > 0)
        changedInBatch_ = true;
    else
        emit changed();
}

PresetLibrary::Snapshot PresetLibrary::snapshot() const
{
    return {presetList(), selectedPresetID_, savedState_, currentState()};
}

void PresetLibrary::restore(const Snapshot& snapshot)
{
    const ChangeBatch batch(*this);
    if (snapshot.presets != presetList())
        setPresetList(snapshot.presets);
    const bool reselects = snapshot.selectedPresetID != selectedPresetID_;
    if (reselects) {
        selectedPresetID_ = snapshot.selectedPresetID;
        emit selectedPresetIDChanged();
        AppPreferences::saveSelectedPresetID(preferences_, selectedPresetID_);
    }
    savedState_ = snapshot.savedState;
    applyState(snapshot.state, reselects);
    settingsChanged();
}

void PresetLibrary::setPresetList(std::vector<TAVROPreset> presets)
{
    PresetStore::save(preferences_, presets);
    presetList_->setPresets(std::move(presets));
    tellChanged();
}

void PresetLibrary::setSelectedPresetID(const QString& id)
{
    selectPreset(id.toStdString());
}

void PresetLibrary::selectPreset(const std::string& id)
{
    if (id == selectedPresetID_)
        return;
    const ChangeBatch batch(*this);
    selectedPresetID_ = id;
    emit selectedPresetIDChanged();
    loadSelectedPreset();
}

void PresetLibrary::loadSelectedPreset()
{
    const TAVROPreset* preset = findPreset(selectedPresetID_);
    if (!preset)
        return;
    AppPreferences::saveSelectedPresetID(preferences_, preset->id);
    savedState_ = preset->state;
    applyState(preset->state, true);
    // Settings that were the preset's already changed nothing.
    settingsChanged();
}

void PresetLibrary::revertToSaved()
{
    applyState(savedState_, true);
}

// One write for the changes of a moment, such as a slider's drag: the
// first change asks for it, and it keeps whatever the settings are then.
void PresetLibrary::settingsChanged()
{
    const TAVROPreset* selected = findPreset(selectedPresetID_);
    const ClavioState current = currentState();
    const bool edited = selected && current != savedState_;
    edits_.reset();
    if (edited)
        edits_ = TAVROPreset{selected->id, selected->name, current, selected->isBuiltIn};
    presetList_->setEditedPresetID(edited ? selected->id : std::string());
    if (edited != isEdited_) {
        isEdited_ = edited;
        emit isEditedChanged();
    }
    tellChanged();
    if (edits_ == keptEdits_ || pendingKeeping_)
        return;
    pendingKeeping_ = scheduler_.schedule(editsKeepingDelay, [this] {
        pendingKeeping_ = 0;
        keepEdits();
    });
}

void PresetLibrary::keepEdits()
{
    if (edits_ == keptEdits_)
        return;
    keptEdits_ = edits_;
    AppPreferences::saveEditedPreset(preferences_, keptEdits_);
}

void PresetLibrary::upsertPreset(const TAVROPreset& preset)
{
    auto presets = presetList();
    const auto sameName = std::find_if(presets.begin(), presets.end(), [&](const TAVROPreset& existing) {
        return !existing.isBuiltIn && existing.name == preset.name;
    });
    if (sameName != presets.end())
        *sameName = preset;
    else
        presets.push_back(preset);
    setPresetList(std::move(presets));
}

bool PresetLibrary::isCustomPresetSelected() const
{
    const TAVROPreset* selected = findPreset(selectedPresetID_);
    return selected && !selected->isBuiltIn;
}

QString PresetLibrary::presetName(const QString& id) const
{
    const TAVROPreset* preset = findPreset(id.toStdString());
    return preset ? QString::fromStdString(preset->name) : QString();
}

bool PresetLibrary::renamePreset(const QString& id, const QString& name)
{
    const std::string newName = name.trimmed().toStdString();
    const TAVROPreset* preset = findPreset(id.toStdString());
    if (!preset || preset->isBuiltIn || newName.empty())
        return false;
    if (newName == preset->name)
        return true;
    if (std::ranges::any_of(presetList(), [&](const TAVROPreset& other) { return other.name == newName; }))
        return false;
    auto presets = presetList();
    std::ranges::find(presets, preset->id, &TAVROPreset::id)->name = newName;
    const ChangeBatch batch(*this);
    setPresetList(std::move(presets));
    // The kept edits name the preset as it is now called.
    settingsChanged();
    return true;
}

void PresetLibrary::deletePreset(const QString& id)
{
    const TAVROPreset* preset = findPreset(id.toStdString());
    if (!preset || preset->isBuiltIn)
        return;
    const ChangeBatch batch(*this);
    if (preset->id == selectedPresetID_) {
        selectedPresetID_ = TAVROPreset::defaultPreset().id;
        emit selectedPresetIDChanged();
        AppPreferences::saveSelectedPresetID(preferences_, selectedPresetID_);
        savedState_ = TAVROPreset::defaultPreset().state;
    }
    auto presets = presetList();
    std::erase_if(presets, [&](const TAVROPreset& entry) { return entry.id == id.toStdString(); });
    setPresetList(std::move(presets));
    settingsChanged();
}

std::string PresetLibrary::currentPresetNameForSaving() const
{
    const TAVROPreset* selected = findPreset(selectedPresetID_);
    if (selected && !selected->isBuiltIn)
        return selected->name;
    return PresetStore::nextPresetName(presetList());
}

QString PresetLibrary::presetFileNameForSaving() const
{
    QString name = PresetStore::fileBaseName(currentPresetNameForSaving());
    if (name.isEmpty())
        name = QString::fromStdString(PresetStore::nextPresetName(presetList()));
    return name + QLatin1Char('.') + PresetStore::fileType().suffix;
}

void PresetLibrary::openPresetFromFile()
{
    choosePresetFilePath({PresetFilePanel::Kind::open, tr("Load TAVRO Preset"), tr("Load"),
                          PresetStore::defaultPresetDirectory(), PresetStore::fileType().nameFilter, {}},
                         &PresetLibrary::openPresetFile);
}

void PresetLibrary::openPresetFile(const QString& path)
{
    // Whatever the reason, from a pipe chosen by mistake to a file that is
    // no preset, it is answered as a failed save is.
    if (const auto error = loadPresetFile(path))
        refusePresetFile(tr("TAVRO could not load the preset file %1: %2"), path, *error);
}

void PresetLibrary::choosePresetFilePath(const PresetFilePanel& panel, void (PresetLibrary::*chosen)(const QString&))
{
    if (!panels_.choosePath)
        return;
    // The panel answers later, maybe after the library is gone.
    panels_.choosePath(panel, [self = QPointer(this), chosen](const std::optional<QString>& path) {
        if (self && path)
            (self.data()->*chosen)(*path);
    });
}

std::optional<PresetFileError> PresetLibrary::loadPresetFile(const QString& path)
{
    const auto read = PresetStore::read(path);
    if (!read.preset)
        return read.error;
    const ChangeBatch batch(*this);
    applyState(read.preset->state, false);
    upsertPreset(*read.preset);
    // Choosing the preset stores the selection and releases what sounds.
    if (read.preset->id == selectedPresetID_)
        loadSelectedPreset();
    else
        selectPreset(read.preset->id);
    return std::nullopt;
}

void PresetLibrary::savePresetToFile()
{
    const TAVROPreset* selected = findPreset(selectedPresetID_);
    if (!selected || selected->isBuiltIn || !isEdited_) {
        choosePresetFileToSave();
        return;
    }
    ask({tr("Do you want to update the preset \u201c%1\u201d with the changed settings?")
             .arg(QString::fromStdString(selected->name)),
         tr("Or save them as a preset file of their own."),
         {tr("Update"), tr("Save As\u2026"), tr("Cancel")}},
        [this](std::optional<int> button) {
            if (button == 0)
                updateSelectedPreset();
            else if (button == 1)
                choosePresetFileToSave();
        });
}

void PresetLibrary::choosePresetFileToSave()
{
    choosePresetFilePath({PresetFilePanel::Kind::save, tr("Save TAVRO Preset"), tr("Save"),
                          PresetStore::defaultPresetDirectory(), PresetStore::fileType().nameFilter,
                          presetFileNameForSaving()},
                         &PresetLibrary::saveToChosenPresetFile);
}

bool PresetLibrary::hasCustomPresetNamed(const std::string& name) const
{
    return std::ranges::any_of(presetList(),
                               [&](const TAVROPreset& preset) { return !preset.isBuiltIn && preset.name == name; });
}

void PresetLibrary::saveToChosenPresetFile(const QString& path)
{
    const QFileInfo file(path);
    const bool fileExists = file.exists();
    const bool nameTaken = hasCustomPresetNamed(file.completeBaseName().toStdString());
    if (!fileExists && !nameTaken) {
        savePresetFile(path);
        return;
    }
    PresetQuestion question;
    if (fileExists) {
        question.text = tr("\u201c%1\u201d already exists. Do you want to replace it?").arg(file.fileName());
        question.informativeText = nameTaken ? tr("The file and the custom preset of that name are replaced.")
                                             : tr("The file is replaced.");
    } else {
        question.text = tr("A preset named \u201c%1\u201d already exists. Do you want to replace it?")
                            .arg(file.completeBaseName());
        question.informativeText = tr("The custom preset of that name is replaced.");
    }
    question.buttons = {tr("Replace"), tr("Cancel")};
    ask(question, [this, path](std::optional<int> button) {
        if (button == 0)
            savePresetFile(path);
    });
}

void PresetLibrary::ask(const PresetQuestion& question, std::function<void(std::optional<int> button)> then)
{
    if (!panels_.ask)
        return;
    panels_.ask(question, [self = QPointer(this), then = std::move(then)](std::optional<int> button) {
        if (self)
            then(button);
    });
}

void PresetLibrary::updateSelectedPreset()
{
    auto presets = presetList();
    const auto selected = std::ranges::find(presets, selectedPresetID_, &TAVROPreset::id);
    if (selected == presets.end())
        return;
    const ChangeBatch batch(*this);
    selected->state = currentState();
    setPresetList(std::move(presets));
    savedState_ = currentState();
    settingsChanged();
}

void PresetLibrary::savePresetFile(const QString& path)
{
    const TAVROPreset preset{QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toStdString(),
                             QFileInfo(path).completeBaseName().toStdString(), currentState(), false};
    if (const auto error = PresetStore::write(preset, path)) {
        refusePresetFile(tr("TAVRO could not save the preset file %1: %2"), path, *error);
        return;
    }
    const ChangeBatch batch(*this);
    upsertPreset(preset);
    selectPreset(preset.id);
}

void PresetLibrary::refusePresetFile(const QString& notice, const QString& path, const PresetFileError& error)
{
    const QString shownPath = QDir::toNativeSeparators(path);
    const QString text = notice.arg(shownPath, error.message);
    qCWarning(lcStorage).noquote() << text;
    if (panels_.beep)
        panels_.beep();
    if (presetsProblems_.tell(text))
        emit presetsProblemChanged();
}

void PresetLibrary::dismissPresetsProblem()
{
    presetsProblems_.dismiss([this] { emit presetsProblemChanged(); });
}
