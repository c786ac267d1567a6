#include "PerformanceController.h"

#include "AppPreferences.h"
#include "ChordDetector.h"
#include "HotkeyText.h"
#include "KeyIdentifier.h"
#include "LoginItemController.h"
#include "PerformanceThresholds.h"
#include "PresetStore.h"
#include "ScaleEngine.h"
#include "StorageLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QUuid>

#include <algorithm>

namespace {

// The user hears that it failed; the log says why.
void refusePresetFile(const PresetFilePanels& panels, const char* what, const QString& path,
                      const PresetFileError& error)
{
    qCWarning(lcStorage).noquote() << what << QDir::toNativeSeparators(path) << ":" << error.message;
    if (panels.beep)
        panels.beep();
}

QStringList toStringList(const PerformanceController::KeySet& keys)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(keys.size()));
    for (const auto& key : keys)
        list.append(QString::fromStdString(key));
    return list;
}

PerformanceController::KeySet keysOf(const MidiNoteEngine::ActiveNotes& activeNotes)
{
    PerformanceController::KeySet keys;
    for (const auto& entry : activeNotes)
        keys.insert(entry.first);
    return keys;
}

bool loginItemIsEnabled()
{
    return LoginItemController::status() == LoginItemStatus::enabled;
}

using namespace std::chrono_literals;

} // namespace

// What the controller starts from, read once from the preferences.
struct PerformanceController::StartupValues {
    GlobalPlayHotkeySettings hotkey;
    PresetLoadResult presets;
    std::string selectedPresetID;
    ClavioState state;

    StartupValues(PreferenceStore& preferences, const SystemKeyboardMap* keyboardMap)
        : hotkey(AppPreferences::loadGlobalPlayHotkey(preferences))
        , presets(PresetStore::load(preferences))
        , selectedPresetID(AppPreferences::loadSelectedPresetID(preferences, presets.presets))
        , state(initialPreset().state)
    {
        if (initialPreset().isBuiltIn)
            state.keyboardLayout = startKeyboardLayout(preferences, keyboardMap).value_or(state.keyboardLayout);
    }

    const TAVROPreset& initialPreset() const
    {
        for (const auto& preset : presets.presets) {
            if (preset.id == selectedPresetID)
                return preset;
        }
        return TAVROPreset::defaultPreset();
    }

    // The built-in preset starts with the layout that fits the session's
    // keyboard, chosen once, at the very first start, and kept from then on.
    // Whoever started before keeps the layout they had.
    static std::optional<KeyboardLayoutKind> startKeyboardLayout(PreferenceStore& preferences,
                                                                 const SystemKeyboardMap* keyboardMap)
    {
        if (const auto stored = AppPreferences::loadStartKeyboardLayout(preferences))
            return stored;
        if (!preferences.isEmpty() || !keyboardMap)
            return std::nullopt;
        const auto chosen = keyboardMap->layoutKind();
        if (chosen)
            AppPreferences::saveStartKeyboardLayout(preferences, *chosen);
        return chosen;
    }
};

PerformanceController::PerformanceController(std::unique_ptr<MidiBackend> backend, Scheduler& scheduler,
                                             PreferenceStore& preferences,
                                             std::unique_ptr<SystemKeyboardMap> keyboardMap,
                                             std::unique_ptr<GlobalKeyboardHook> keyboardHook, QObject* parent)
    : PerformanceController(std::move(backend), scheduler, preferences, std::move(keyboardMap),
                            std::move(keyboardHook), StartupValues(preferences, keyboardMap.get()), parent)
{
}

PerformanceController::PerformanceController(std::unique_ptr<MidiBackend> backend, Scheduler& scheduler,
                                             PreferenceStore& preferences,
                                             std::unique_ptr<SystemKeyboardMap>&& keyboardMap,
                                             std::unique_ptr<GlobalKeyboardHook> keyboardHook, StartupValues startup,
                                             QObject* parent)
    : QObject(parent)
    , scheduler_(scheduler)
    , preferences_(preferences)
    , keyboardMap_(std::move(keyboardMap))
    , midi_(new MidiOutputManager(std::move(backend), scheduler, this))
    , presetList_(new PresetListModel(this))
    , selectedPresetID_(std::move(startup.selectedPresetID))
    , presetsProblem_(startup.presets.problem.value_or(QString()))
    , hotkey_(std::move(startup.hotkey))
    , launchAtLoginEnabled_(loginItemIsEnabled())
    , state_(std::move(startup.state))
    , engine_(std::make_unique<MidiNoteEngine>(layout()))
    , singleNotes_(state_, layout())
    , globalKeyboard_(new GlobalKeyboardController(std::move(keyboardHook), this))
    , keyCapture_(new KeyboardEventMonitor(this))
{
    presetList_->setPresets(std::move(startup.presets.presets));
    preferences_.setProblemHandler([this](const QString& problem) { showPreferencesProblem(problem); });
    connectKeyCapture();
    // The notes go quiet where they sound; the keys stay free to play at
    // the new output.
    connect(midi_, &MidiOutputManager::destinationAboutToChange, this, &PerformanceController::panic);
    for (const auto change : {&PerformanceController::globalPlayHotkeyChanged, &PerformanceController::stateChanged})
        connect(this, change, this, &PerformanceController::displayedGlobalPlayHotkeyChanged);
    if (keyboardMap_)
        connect(keyboardMap_.get(), &SystemKeyboardMap::changed, this,
                &PerformanceController::displayedGlobalPlayHotkeyChanged);
    if (auto* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &PerformanceController::sendShutdownPanic);
    // A run that crashed or was killed sent no shutdown panic, so a synth
    // may still hold its notes; on a quiet synth the sweep does nothing.
    midi_->silenceAllChannelsOnceHeard();
}

PerformanceController::~PerformanceController()
{
    preferences_.setProblemHandler({});
    cancelVisualHighlightTasks();
    scheduler_.cancel(secondGlobalKeyboardStart_);
}

const KeyboardLayout& PerformanceController::layout() const
{
    return KeyboardLayout::forKind(state_.keyboardLayout);
}

ChordMode PerformanceController::chordModeForComplexity(std::int64_t complexity)
{
    if (complexity < 0 || complexity >= ChordComplexity::eleventh)
        return ChordMode::eleventh;
    if (complexity >= ChordComplexity::ninth)
        return ChordMode::ninth;
    if (complexity >= ChordComplexity::seventh)
        return ChordMode::seventh;
    return ChordMode::triad;
}

void PerformanceController::handleKeyDown(const QString& key)
{
    const auto events = engine_->keyDown(key.toStdString(), state_);
    midi_->send(events, state_.strumMilliseconds);
    updateKeyboardDisplay(&events);
    updateCurrentChord();
}

void PerformanceController::handleKeyUp(const QString& key)
{
    const std::string identifier = key.toStdString();
    if (state_.holdMode && !KeyboardHighlightResolver::isMelodyKey(identifier, state_, layout()))
        return;
    const auto events = engine_->keyUp(identifier, state_);
    midi_->send(events, state_.strumMilliseconds);
    cancelVisualHighlightTasks();
    showEngineKeys();
    updateCurrentChord();
}

void PerformanceController::panic()
{
    releaseEverything();
}

void PerformanceController::releaseEverything()
{
    cancelVisualHighlightTasks();
    midi_->send(engine_->panic(), 0);
    cancelVisualHighlightTasks();
    showEngineKeys();
    setCurrentChordText(QStringLiteral("-"));
}

void PerformanceController::allNotesOff()
{
    panic();
    midi_->sendAllNotesOff();
}

void PerformanceController::sendShutdownPanic()
{
    if (didSendShutdownPanic_)
        return;
    didSendShutdownPanic_ = true;
    allNotesOff();
}

void PerformanceController::sendExitPanic()
{
    if (didSendShutdownPanic_)
        return;
    didSendShutdownPanic_ = true;
    midi_->send(engine_->panic(), 0);
    midi_->silenceAllChannels();
}

void PerformanceController::resetPlayingState(bool rebuildEngine)
{
    releaseEverything();
    if (rebuildEngine)
        engine_ = std::make_unique<MidiNoteEngine>(layout());
    globalKeyboard_->setLayoutKind(state_.keyboardLayout);
    updateGlobalKeyboardHotkey();
}

void PerformanceController::syncChordModeWithComplexity()
{
    if (state_.chordMode == ChordMode::off)
        return;
    const ChordMode mode = chordModeForComplexity(state_.voicingComplexity);
    if (mode == state_.chordMode)
        return;
    state_.chordMode = mode;
    emit stateChanged();
}

void PerformanceController::updateCurrentChord()
{
    const bool flats = ScaleEngine::preferFlats(state_.rootSemitone, state_.scaleName);
    setCurrentChordText(
        QString::fromStdString(ChordDetector::displayName(engine_->activeChordNotes(state_), flats)));
}

void PerformanceController::setState(const ClavioState& state)
{
    applyState(state);
}

const TAVROPreset* PerformanceController::findPreset(const std::string& id) const
{
    for (const auto& preset : presetList()) {
        if (preset.id == id)
            return &preset;
    }
    return nullptr;
}

void PerformanceController::setSelectedPresetID(const QString& id)
{
    selectPreset(id.toStdString());
}

void PerformanceController::selectPreset(const std::string& id)
{
    if (id == selectedPresetID_)
        return;
    selectedPresetID_ = id;
    emit selectedPresetIDChanged();
    loadSelectedPreset();
}

void PerformanceController::loadSelectedPreset()
{
    const TAVROPreset* preset = findPreset(selectedPresetID_);
    if (!preset)
        return;
    AppPreferences::saveSelectedPresetID(preferences_, preset->id);
    applyState(preset->state, true);
}

void PerformanceController::upsertPreset(const TAVROPreset& preset)
{
    auto presets = presetList();
    const auto sameName = std::find_if(presets.begin(), presets.end(), [&](const TAVROPreset& existing) {
        return !existing.isBuiltIn && existing.name == preset.name;
    });
    if (sameName != presets.end())
        *sameName = preset;
    else
        presets.push_back(preset);
    PresetStore::save(preferences_, presets);
    presetList_->setPresets(std::move(presets));
}

std::string PerformanceController::currentPresetNameForSaving() const
{
    const TAVROPreset* selected = findPreset(selectedPresetID_);
    if (selected && !selected->isBuiltIn)
        return selected->name;
    return PresetStore::nextPresetName(presetList());
}

QString PerformanceController::presetFileNameForSaving() const
{
    QString name = PresetStore::fileBaseName(currentPresetNameForSaving());
    if (name.isEmpty())
        name = QString::fromStdString(PresetStore::nextPresetName(presetList()));
    return name + QLatin1Char('.') + PresetStore::fileType().suffix;
}

void PerformanceController::openPresetFromFile()
{
    choosePresetFilePath({PresetFilePanel::Kind::open, QStringLiteral("Load TAVRO Preset"), QStringLiteral("Load"),
                          PresetStore::defaultPresetDirectory(), PresetStore::fileType().nameFilter, {}},
                         &PerformanceController::openChosenPresetFile);
}

void PerformanceController::openChosenPresetFile(const QString& path)
{
    // Whatever the reason, from a pipe chosen by mistake to a file that is
    // no preset, it is answered as a failed save is.
    if (const auto error = loadPresetFile(path))
        refusePresetFile(panels_, "Could not load the preset file", path, *error);
}

void PerformanceController::choosePresetFilePath(const PresetFilePanel& panel,
                                                 void (PerformanceController::*chosen)(const QString&))
{
    if (!panels_.choosePath)
        return;
    // The panel answers later, maybe after the controller is gone.
    panels_.choosePath(panel, [self = QPointer(this), chosen](const std::optional<QString>& path) {
        if (self && path)
            (self.data()->*chosen)(*path);
    });
}

std::optional<PresetFileError> PerformanceController::loadPresetFile(const QString& path)
{
    const auto read = PresetStore::read(path);
    if (!read.preset)
        return read.error;
    applyState(read.preset->state);
    upsertPreset(*read.preset);
    // Choosing the preset stores the selection and releases what sounds.
    if (read.preset->id == selectedPresetID_)
        loadSelectedPreset();
    else
        selectPreset(read.preset->id);
    return std::nullopt;
}

void PerformanceController::savePresetToFile()
{
    choosePresetFilePath({PresetFilePanel::Kind::save, QStringLiteral("Save TAVRO Preset"), QStringLiteral("Save"),
                          PresetStore::defaultPresetDirectory(), PresetStore::fileType().nameFilter,
                          presetFileNameForSaving()},
                         &PerformanceController::saveToChosenPresetFile);
}

void PerformanceController::saveToChosenPresetFile(const QString& path)
{
    const TAVROPreset preset{QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toStdString(),
                             QFileInfo(path).completeBaseName().toStdString(), state_, false};
    if (const auto error = PresetStore::write(preset, path)) {
        refusePresetFile(panels_, "Could not save the preset file", path, *error);
        return;
    }
    upsertPreset(preset);
    selectPreset(preset.id);
}

void PerformanceController::dismissPresetsProblem()
{
    if (presetsProblem_.isEmpty())
        return;
    presetsProblem_.clear();
    emit presetsProblemChanged();
}

void PerformanceController::showPreferencesProblem(const QString& problem)
{
    // The newest problem replaces one not yet dismissed: it says the most.
    if (problem == preferencesProblem_)
        return;
    preferencesProblem_ = problem;
    emit preferencesProblemChanged();
}

void PerformanceController::dismissPreferencesProblem()
{
    if (preferencesProblem_.isEmpty())
        return;
    preferencesProblem_.clear();
    emit preferencesProblemChanged();
}

QString PerformanceController::globalPlayHotkeyCharacter() const
{
    return HotkeyText::normalizedKey(hotkey_.key);
}

QString PerformanceController::displayedGlobalPlayHotkey() const
{
    return HotkeyText::modifiersPrefix(hotkey_.modifiers) + globalPlayHotkeyKeycap().value_or(globalPlayHotkeyCharacter());
}

// The keycap of the first key that can be the hotkey: the recorded key, else
// the key left of "1" for "^", else the key carrying the character.
std::optional<QString> PerformanceController::globalPlayHotkeyKeycap() const
{
    if (!keyboardMap_)
        return std::nullopt;
    const ToggleHotkey hotkey{globalPlayHotkeyCharacter(), hotkey_.keyCode, hotkey_.modifiers};
    for (const std::int64_t keyCode : hotkey.keyCodes(state_.keyboardLayout)) {
        if (const auto keycap = keyboardMap_->keycap(keyCode))
            return keycap->toLower();
    }
    return std::nullopt;
}

QVariant PerformanceController::globalPlayHotkeyKeyCodeValue() const
{
    return hotkey_.keyCode ? QVariant::fromValue(*hotkey_.keyCode) : QVariant();
}

void PerformanceController::setGlobalPlayHotkeyText(const QString& key)
{
    // An empty text stays empty in the field; the hotkey itself is then "^".
    const QString kept = key.trimmed().isEmpty() ? QString() : HotkeyText::normalizedKey(key);
    if (kept == hotkey_.key)
        return;
    hotkey_.key = kept;
    emit globalPlayHotkeyChanged();
}

void PerformanceController::setGlobalPlayHotkey(const QString& key, std::int64_t keyCode, HotkeyModifiers modifiers)
{
    hotkey_ = {HotkeyText::normalizedKey(key), keyCode, modifiers};
    emit globalPlayHotkeyChanged();
    AppPreferences::saveGlobalPlayHotkey(preferences_, hotkey_);
    stopEditing();
}

void PerformanceController::setRecordingGlobalPlayHotkey(bool recording)
{
    if (recording == isRecordingGlobalPlayHotkey_)
        return;
    isRecordingGlobalPlayHotkey_ = recording;
    emit isRecordingGlobalPlayHotkeyChanged();
}

void PerformanceController::beginGlobalPlayHotkeyRecording()
{
    stopEditing();
    setRecordingGlobalPlayHotkey(true);
}

void PerformanceController::stopEditing()
{
    setRecordingGlobalPlayHotkey(false);
    emit keyboardFocusClearRequested();
}

void PerformanceController::setLaunchAtLoginEnabled(bool enabled)
{
    if (enabled == launchAtLoginEnabled_)
        return;
    launchAtLoginEnabled_ = enabled;
    emit launchAtLoginEnabledChanged();
}

void PerformanceController::setLaunchAtLoginBinding(bool enabled)
{
    stopEditing();
    launchAtLoginEnabled_ = LoginItemController::setEnabled(preferences_, enabled) ? enabled : loginItemIsEnabled();
    // Always published: after a refused change the switch must move back.
    emit launchAtLoginEnabledChanged();
}

void PerformanceController::applicationBecameActive()
{
    setLaunchAtLoginEnabled(loginItemIsEnabled());
    globalKeyboard_->start();
}

void PerformanceController::setGlobalPlayBinding(bool enabled)
{
    globalKeyboard_->setEnabled(enabled);
}

void PerformanceController::attachKeyCapture(QWindow* window)
{
    keyCapture_->setWindow(window);
    if (window && !didConfigureGlobalKeyboard_) {
        didConfigureGlobalKeyboard_ = true;
        configureGlobalKeyboard();
    }
}

void PerformanceController::setKeyboardTakenByWindowCheck(std::function<bool(QWindow& window)> check)
{
    keyCapture_->isKeyboardTakenByWindow = std::move(check);
}

void PerformanceController::configureGlobalKeyboard()
{
    globalKeyboard_->setLayoutKind(state_.keyboardLayout);
    updateGlobalKeyboardHotkey();
    globalKeyboard_->onKeyDown = [this](const QString& key) { handleKeyDown(key); };
    globalKeyboard_->onKeyUp = [this](const QString& key) { handleKeyUp(key); };
    globalKeyboard_->onPanic = [this] { allNotesOff(); };
    globalKeyboard_->start();
    // A program that held the hotkey at start-up may have let it go by then.
    scheduler_.cancel(secondGlobalKeyboardStart_);
    secondGlobalKeyboardStart_ = scheduler_.schedule(500ms, [this] { globalKeyboard_->start(); });
}

void PerformanceController::toggleGlobalPlay()
{
    setRecordingGlobalPlayHotkey(false);
    globalKeyboard_->setEnabled(!globalKeyboard_->isEnabled());
}

// The window's key capture plays, toggles and records through the
// controller, and follows the hotkey, the layout and the recording mode.
void PerformanceController::connectKeyCapture()
{
    keyCapture_->onKeyDown = [this](const QString& key) {
        // A plain Escape stops every note, as the header's stop button does;
        // while a hotkey is recorded the capture records it instead.
        if (key == QChar(0x1b))
            allNotesOff();
        else
            handleKeyDown(key);
    };
    keyCapture_->onKeyUp = [this](const QString& key) { handleKeyUp(key); };
    keyCapture_->onRecordedHotkey = [this](const QString& key, std::int64_t keyCode, HotkeyModifiers modifiers) {
        setGlobalPlayHotkey(key, keyCode, modifiers);
    };
    keyCapture_->onHotkey = [this] { toggleGlobalPlay(); };
    keyCapture_->onFocusChanged = [this](bool focused) {
        if (!focused && !globalKeyboard_->isEnabled())
            panic();
    };
    updateKeyCapture();
    connect(this, &PerformanceController::stateChanged, this, &PerformanceController::updateKeyCapture);
    connect(this, &PerformanceController::isRecordingGlobalPlayHotkeyChanged, this,
            &PerformanceController::updateKeyCapture);
    connect(this, &PerformanceController::globalPlayHotkeyChanged, this, &PerformanceController::updateKeyCapture);
    connect(this, &PerformanceController::globalPlayHotkeyChanged, this,
            &PerformanceController::updateGlobalKeyboardHotkey);
    connect(globalKeyboard_, &GlobalKeyboardController::isEnabledChanged, this,
            &PerformanceController::globalPlayBindingChanged);
}

void PerformanceController::updateKeyCapture()
{
    // The stored character, not the keycap shown: the capture matches "^"
    // by the key left of "1", whatever that key prints.
    keyCapture_->hotkey = globalPlayHotkeyCharacter();
    keyCapture_->hotkeyKeyCode = hotkey_.keyCode;
    keyCapture_->hotkeyModifiers = hotkey_.modifiers;
    keyCapture_->layoutKind = state_.keyboardLayout;
    keyCapture_->isRecordingHotkey = isRecordingGlobalPlayHotkey_;
}

void PerformanceController::updateGlobalKeyboardHotkey()
{
    globalKeyboard_->setHotkey(globalPlayHotkeyCharacter(), hotkey_.keyCode, hotkey_.modifiers);
}

// Runs the reactions of every field that changed, after all of them are in
// place. Several resets in a row release nothing more than one does, so the
// changed fields share one.
void PerformanceController::applyState(const ClavioState& next, bool alwaysReset)
{
    if (next == state_) {
        if (alwaysReset)
            resetPlayingState(true);
        return;
    }
    const ClavioState previous = state_;
    state_ = next;
    singleNotes_ = KeyboardHighlightResolver::SingleNoteMap(state_, layout());
    emit stateChanged();

    const bool complexityChanged = previous.voicingComplexity != state_.voicingComplexity;
    if (complexityChanged)
        syncChordModeWithComplexity();
    const bool rebuild = complexityChanged || previous.rootSemitone != state_.rootSemitone ||
                         previous.scaleName != state_.scaleName ||
                         previous.globalOctaveOffset != state_.globalOctaveOffset ||
                         previous.chordMode != state_.chordMode || previous.maxChordNotes != state_.maxChordNotes ||
                         previous.splitModeEnabled != state_.splitModeEnabled ||
                         previous.melodyOctaveOffset != state_.melodyOctaveOffset ||
                         previous.midiChannel != state_.midiChannel ||
                         previous.keyboardLayout != state_.keyboardLayout;
    const bool latchChanged =
        previous.holdMode != state_.holdMode || previous.smartHoldMode != state_.smartHoldMode;
    if (rebuild || latchChanged || alwaysReset)
        resetPlayingState(rebuild || alwaysReset);
}

template <typename T>
void PerformanceController::setField(T ClavioState::*field, T value)
{
    ClavioState next = state_;
    next.*field = std::move(value);
    applyState(next);
}

QString PerformanceController::chordMode() const
{
    return QString::fromUtf8(ChordModes::rawValue(state_.chordMode));
}

QString PerformanceController::keyboardLayout() const
{
    return QString::fromUtf8(KeyboardLayoutKinds::rawValue(state_.keyboardLayout));
}

void PerformanceController::setRootSemitone(qint64 value) { setField(&ClavioState::rootSemitone, std::int64_t{value}); }
void PerformanceController::setScaleName(const QString& value) { setField(&ClavioState::scaleName, value.toStdString()); }
void PerformanceController::setBaseMidiC(qint64 value) { setField(&ClavioState::baseMidiC, std::int64_t{value}); }
void PerformanceController::setGlobalOctaveOffset(qint64 value)
{
    setField(&ClavioState::globalOctaveOffset, std::int64_t{value});
}
void PerformanceController::setVelocity(qint64 value) { setField(&ClavioState::velocity, std::int64_t{value}); }
void PerformanceController::setHumanizeVelocity(qint64 value)
{
    setField(&ClavioState::humanizeVelocity, std::int64_t{value});
}
void PerformanceController::setStrumMilliseconds(qint64 value)
{
    setField(&ClavioState::strumMilliseconds, std::int64_t{value});
}
void PerformanceController::setVoicingComplexity(qint64 value)
{
    setField(&ClavioState::voicingComplexity, std::int64_t{value});
}
void PerformanceController::setMaxChordNotes(qint64 value) { setField(&ClavioState::maxChordNotes, std::int64_t{value}); }
void PerformanceController::setMidiChannel(qint64 value) { setField(&ClavioState::midiChannel, std::int64_t{value}); }
void PerformanceController::setHoldMode(bool value) { setField(&ClavioState::holdMode, value); }
void PerformanceController::setSmartHoldMode(bool value) { setField(&ClavioState::smartHoldMode, value); }
void PerformanceController::setBassNoteEnabled(bool value) { setField(&ClavioState::bassNoteEnabled, value); }
void PerformanceController::setBassOctaveDown(qint64 value) { setField(&ClavioState::bassOctaveDown, std::int64_t{value}); }
void PerformanceController::setSplitModeEnabled(bool value) { setField(&ClavioState::splitModeEnabled, value); }
void PerformanceController::setMelodyOctaveOffset(qint64 value)
{
    setField(&ClavioState::melodyOctaveOffset, std::int64_t{value});
}

void PerformanceController::setChordMode(const QString& value)
{
    if (const auto mode = ChordModes::fromRawValue(value.toStdString()))
        setField(&ClavioState::chordMode, *mode);
}

void PerformanceController::setKeyboardLayout(const QString& value)
{
    if (const auto kind = KeyboardLayoutKinds::fromRawValue(value.toStdString()))
        setField(&ClavioState::keyboardLayout, *kind);
}

void PerformanceController::setHoldBinding(bool value)
{
    ClavioState next = state_;
    next.holdMode = value;
    if (value)
        next.smartHoldMode = false;
    applyState(next);
}

void PerformanceController::setSmartHoldBinding(bool value)
{
    ClavioState next = state_;
    next.smartHoldMode = value;
    if (value)
        next.holdMode = false;
    applyState(next);
}

void PerformanceController::setChordEnabledBinding(bool value)
{
    setField(&ClavioState::chordMode, value ? chordModeForComplexity(state_.voicingComplexity) : ChordMode::off);
}

void PerformanceController::setChordComplexityBinding(qint64 value)
{
    ClavioState next = state_;
    next.voicingComplexity = value;
    if (next.chordMode != ChordMode::off)
        next.chordMode = chordModeForComplexity(value);
    applyState(next);
}

void PerformanceController::setSplitModeBinding(bool value)
{
    ClavioState next = state_;
    next.splitModeEnabled = value;
    if (value && next.chordMode == ChordMode::off)
        next.chordMode = chordModeForComplexity(next.voicingComplexity);
    applyState(next);
}

QStringList PerformanceController::activeKeys() const
{
    return toStringList(activeKeys_);
}

QStringList PerformanceController::highlightedKeys() const
{
    return toStringList(highlightedKeys_);
}

void PerformanceController::setActiveKeys(KeySet keys)
{
    if (keys == activeKeys_)
        return;
    activeKeys_ = std::move(keys);
    emit activeKeysChanged();
}

void PerformanceController::setHighlightedKeys(KeySet keys)
{
    if (keys == highlightedKeys_)
        return;
    highlightedKeys_ = std::move(keys);
    emit highlightedKeysChanged();
}

void PerformanceController::setCurrentChordText(const QString& text)
{
    if (text == currentChordText_)
        return;
    currentChordText_ = text;
    emit currentChordTextChanged();
}

void PerformanceController::showEngineKeys()
{
    setActiveKeys(keysOf(engine_->activeNotesByKey()));
    setHighlightedKeys(keysRepresentingActiveNotes());
}

PerformanceController::KeySet PerformanceController::keysRepresentingActiveNotes() const
{
    return KeyboardHighlightResolver::highlightedKeys(keysOf(engine_->activeNotesByKey()), state_, singleNotes_);
}

void PerformanceController::cancelVisualHighlightTasks()
{
    ++visualHighlightGeneration_;
    for (const auto task : visualHighlightTasks_)
        scheduler_.cancel(task);
    visualHighlightTasks_.clear();
}

bool PerformanceController::shouldAnimateKeyboardHighlights(const std::vector<NoteEvent>& events) const
{
    if (state_.chordMode == ChordMode::off || state_.strumMilliseconds == 0)
        return false;
    return std::any_of(events.begin(), events.end(), [&](const NoteEvent& event) {
        return event.type == EventType::noteOn && event.sourceKey != KeyIdentifier::none() &&
               layout().position(event.sourceKey) &&
               !KeyboardHighlightResolver::isMelodyKey(event.sourceKey, state_, layout());
    });
}

std::vector<std::string> PerformanceController::strumSteps(const std::string& sourceKey) const
{
    if (KeyboardHighlightResolver::isMelodyKey(sourceKey, state_, layout()))
        return {KeyIdentifier::lowercased(sourceKey)};
    return KeyboardHighlightResolver::orderedVoicingKeys(sourceKey, state_, singleNotes_);
}

void PerformanceController::updateKeyboardDisplay(const std::vector<NoteEvent>* strummedBy)
{
    setActiveKeys(keysOf(engine_->activeNotesByKey()));
    const bool animate = strummedBy && shouldAnimateKeyboardHighlights(*strummedBy);
    cancelVisualHighlightTasks();
    const KeySet finalKeys = keysRepresentingActiveNotes();
    if (!animate) {
        setHighlightedKeys(finalKeys);
        return;
    }
    KeySet sourceKeys;
    for (const auto& event : *strummedBy) {
        if (event.type == EventType::noteOn && event.sourceKey != KeyIdentifier::none())
            sourceKeys.insert(event.sourceKey);
    }
    std::vector<std::pair<std::string, std::vector<std::string>>> steps;
    KeySet unlit = finalKeys;
    for (const auto& key : sourceKeys) {
        auto keys = strumSteps(key);
        for (const auto& step : keys)
            unlit.erase(step);
        steps.emplace_back(key, std::move(keys));
    }
    setHighlightedKeys(std::move(unlit));
    for (auto& [key, keys] : steps)
        scheduleStrummedHighlights(key, std::move(keys), finalKeys, visualHighlightGeneration_);
}

void PerformanceController::scheduleStrummedHighlights(const std::string& sourceKey, std::vector<std::string> keys,
                                                       const KeySet& finalKeys, std::uint64_t generation)
{
    if (state_.strumMilliseconds < 0)
        std::reverse(keys.begin(), keys.end());
    // The lights use the bound of the strummed notes, so they never run behind the sound.
    constexpr std::int64_t bound = StrumBounds::maximumStepMilliseconds;
    const std::int64_t step = std::min(
        bound, state_.strumMilliseconds < 0 ? -std::max(state_.strumMilliseconds, -bound) : state_.strumMilliseconds);
    const std::string source = KeyIdentifier::lowercased(sourceKey);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!finalKeys.contains(keys[i]))
            continue;
        const auto delay = std::chrono::milliseconds(step * static_cast<std::int64_t>(i));
        visualHighlightTasks_.push_back(scheduler_.schedule(delay, [this, generation, source, key = keys[i]] {
            if (generation != visualHighlightGeneration_ || !keysOf(engine_->activeNotesByKey()).contains(source))
                return;
            KeySet lit = highlightedKeys_;
            lit.insert(key);
            setHighlightedKeys(std::move(lit));
        }));
    }
}
