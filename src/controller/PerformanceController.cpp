#include "controller/PerformanceController.h"

#include "controller/StartupValues.h"
#include "engine/ChordDetector.h"
#include "engine/PerformanceThresholds.h"
#include "engine/ScaleEngine.h"
#include "storage/LoginItemController.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

// What a changed field asks of the notes that sound: nothing, releasing
// them, or releasing them and a new engine for the changed notes.
enum class Reaction { none, release, rebuild };

template <auto field>
bool differs(const ClavioState& a, const ClavioState& b)
{
    return a.*field != b.*field;
}

struct FieldChange {
    bool (*differs)(const ClavioState&, const ClavioState&);
    void (PerformanceController::*changed)();
    Reaction reaction;
};

// Each field of the record, the signal its property notifies with, and what
// its change asks of the notes.
const std::array<FieldChange, 18> fieldChanges{{
    {differs<&ClavioState::rootSemitone>, &PerformanceController::rootSemitoneChanged, Reaction::rebuild},
    {differs<&ClavioState::scaleName>, &PerformanceController::scaleNameChanged, Reaction::rebuild},
    {differs<&ClavioState::baseMidiC>, &PerformanceController::baseMidiCChanged, Reaction::none},
    {differs<&ClavioState::globalOctaveOffset>, &PerformanceController::globalOctaveOffsetChanged, Reaction::rebuild},
    {differs<&ClavioState::velocity>, &PerformanceController::velocityChanged, Reaction::none},
    {differs<&ClavioState::humanizeVelocity>, &PerformanceController::humanizeVelocityChanged, Reaction::none},
    {differs<&ClavioState::strumMilliseconds>, &PerformanceController::strumMillisecondsChanged, Reaction::none},
    {differs<&ClavioState::voicingComplexity>, &PerformanceController::voicingComplexityChanged, Reaction::rebuild},
    {differs<&ClavioState::maxChordNotes>, &PerformanceController::maxChordNotesChanged, Reaction::rebuild},
    {differs<&ClavioState::midiChannel>, &PerformanceController::midiChannelChanged, Reaction::rebuild},
    {differs<&ClavioState::chordMode>, &PerformanceController::chordModeChanged, Reaction::rebuild},
    {differs<&ClavioState::holdMode>, &PerformanceController::holdModeChanged, Reaction::release},
    {differs<&ClavioState::smartHoldMode>, &PerformanceController::smartHoldModeChanged, Reaction::release},
    {differs<&ClavioState::bassNoteEnabled>, &PerformanceController::bassNoteEnabledChanged, Reaction::none},
    {differs<&ClavioState::bassOctaveDown>, &PerformanceController::bassOctaveDownChanged, Reaction::none},
    {differs<&ClavioState::splitModeEnabled>, &PerformanceController::splitModeEnabledChanged, Reaction::rebuild},
    {differs<&ClavioState::melodyOctaveOffset>, &PerformanceController::melodyOctaveOffsetChanged, Reaction::rebuild},
    {differs<&ClavioState::keyboardLayout>, &PerformanceController::keyboardLayoutChanged, Reaction::rebuild},
}};

bool loginItemIsEnabled()
{
    return LoginItemController::status() == LoginItemStatus::enabled;
}

using namespace std::chrono_literals;

} // namespace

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
    , presetLibrary_(new PresetLibrary(preferences, std::move(startup.presets), std::move(startup.selectedPresetID),
                                       this))
    , launchAtLoginEnabled_(loginItemIsEnabled())
    , state_(std::move(startup.state))
    , engine_(std::make_unique<MidiNoteEngine>(layout()))
    , keyHighlights_(new KeyHighlights(scheduler, state_, this))
    , hotkey_(new GlobalPlayHotkey(preferences, std::move(startup.hotkey), keyboardMap_.get(), state_.keyboardLayout,
                                   this))
    , globalKeyboard_(new GlobalKeyboardController(std::move(keyboardHook), this))
    , keyCapture_(new KeyboardEventMonitor(this))
{
    connectPresetLibrary();
    preferences_.setProblemHandler([this](const QString& problem) { showPreferencesProblem(problem); });
    connectKeyCapture();
    // The notes go quiet where they sound; the keys stay free to play at
    // the new output.
    connect(midi_, &MidiOutputManager::destinationAboutToChange, this, &PerformanceController::panic);
    if (auto* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &PerformanceController::sendShutdownPanic);
    // A run that crashed or was killed sent no shutdown panic, so a synth
    // may still hold its notes; on a quiet synth the sweep does nothing.
    midi_->silenceAllChannelsOnceHeard();
}

PerformanceController::~PerformanceController()
{
    preferences_.setProblemHandler({});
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
    keyHighlights_->showPlayed(engineKeys(), events);
    updateCurrentChord();
}

void PerformanceController::handleKeyUp(const QString& key)
{
    const std::string identifier = key.toStdString();
    if (state_.holdMode && !KeyboardHighlightResolver::isMelodyKey(identifier, state_, layout()))
        return;
    const auto events = engine_->keyUp(identifier, state_);
    midi_->send(events, state_.strumMilliseconds);
    keyHighlights_->show(engineKeys());
    updateCurrentChord();
}

void PerformanceController::panic()
{
    releaseEverything();
}

void PerformanceController::releaseEverything()
{
    midi_->send(engine_->panic(), 0);
    keyHighlights_->show(engineKeys());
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
    // The window shows none of it, but no strum step may light a key whose
    // notes are gone.
    keyHighlights_->cancel();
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
    state_.chordMode = chordModeForComplexity(state_.voicingComplexity);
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

void PerformanceController::showPreferencesProblem(const QString& problem)
{
    // Every problem the store tells is one the user hears of, also when it
    // says what the open notice says: a save that failed again after one
    // that worked.
    if (!preferencesProblem_.isEmpty()) {
        waitingPreferencesProblems_.push_back(problem);
        return;
    }
    preferencesProblem_ = problem;
    emit preferencesProblemChanged();
}

void PerformanceController::dismissPreferencesProblem()
{
    if (preferencesProblem_.isEmpty())
        return;
    // Cleared before the next is shown, so that the window closes its notice
    // and opens another: a dialog of the desktop keeps the text it opened with.
    preferencesProblem_.clear();
    emit preferencesProblemChanged();
    if (waitingPreferencesProblems_.empty())
        return;
    preferencesProblem_ = waitingPreferencesProblems_.front();
    waitingPreferencesProblems_.pop_front();
    emit preferencesProblemChanged();
}

void PerformanceController::beginGlobalPlayHotkeyRecording()
{
    stopEditing();
    hotkey_->setRecording(true);
}

void PerformanceController::stopEditing()
{
    hotkey_->setRecording(false);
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
    hotkey_->setRecording(false);
    globalKeyboard_->setEnabled(!globalKeyboard_->isEnabled());
}

// A chosen preset becomes the state; a saved one keeps it.
void PerformanceController::connectPresetLibrary()
{
    presetLibrary_->applyState = [this](const ClavioState& state, bool alwaysReset) {
        applyState(state, alwaysReset);
    };
    presetLibrary_->currentState = [this] { return state_; };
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
        hotkey_->setRecorded(key, keyCode, modifiers);
    };
    keyCapture_->onHotkey = [this] { toggleGlobalPlay(); };
    keyCapture_->onFocusChanged = [this](bool focused) {
        if (!focused && !globalKeyboard_->isEnabled())
            panic();
    };
    updateKeyCapture();
    connect(this, &PerformanceController::stateChanged, this, &PerformanceController::updateKeyCapture);
    connect(hotkey_, &GlobalPlayHotkey::isRecordingChanged, this, &PerformanceController::updateKeyCapture);
    connect(hotkey_, &GlobalPlayHotkey::settingsChanged, this, &PerformanceController::updateKeyCapture);
    connect(hotkey_, &GlobalPlayHotkey::settingsChanged, this, &PerformanceController::updateGlobalKeyboardHotkey);
    connect(hotkey_, &GlobalPlayHotkey::recorded, this, &PerformanceController::stopEditing);
    connect(globalKeyboard_, &GlobalKeyboardController::isEnabledChanged, this,
            &PerformanceController::globalPlayBindingChanged);
}

void PerformanceController::updateKeyCapture()
{
    // The stored character, not the keycap shown: the capture matches "^"
    // by the key left of "1", whatever that key prints.
    keyCapture_->setHotkey(hotkey_->hotkey());
    keyCapture_->layoutKind = state_.keyboardLayout;
    keyCapture_->isRecordingHotkey = hotkey_->isRecording();
}

void PerformanceController::updateGlobalKeyboardHotkey()
{
    globalKeyboard_->setHotkey(hotkey_->hotkey());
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
    if (previous.voicingComplexity != state_.voicingComplexity)
        syncChordModeWithComplexity();
    keyHighlights_->setSettings(state_);
    hotkey_->setLayoutKind(state_.keyboardLayout);
    Reaction reaction = alwaysReset ? Reaction::rebuild : Reaction::none;
    for (const auto& field : fieldChanges) {
        if (field.differs(previous, state_)) {
            emit(this->*field.changed)();
            reaction = std::max(reaction, field.reaction);
        }
    }
    emit stateChanged();
    if (reaction != Reaction::none)
        resetPlayingState(reaction == Reaction::rebuild);
}

template <typename T>
void PerformanceController::setField(T ClavioState::*field, std::type_identity_t<T> value)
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

void PerformanceController::setRootSemitone(qint64 value) { setField(&ClavioState::rootSemitone, value); }
void PerformanceController::setScaleName(const QString& value) { setField(&ClavioState::scaleName, value.toStdString()); }
void PerformanceController::setBaseMidiC(qint64 value) { setField(&ClavioState::baseMidiC, value); }
void PerformanceController::setGlobalOctaveOffset(qint64 value) { setField(&ClavioState::globalOctaveOffset, value); }
void PerformanceController::setVelocity(qint64 value) { setField(&ClavioState::velocity, value); }
void PerformanceController::setHumanizeVelocity(qint64 value) { setField(&ClavioState::humanizeVelocity, value); }
void PerformanceController::setStrumMilliseconds(qint64 value) { setField(&ClavioState::strumMilliseconds, value); }
void PerformanceController::setVoicingComplexity(qint64 value) { setField(&ClavioState::voicingComplexity, value); }
void PerformanceController::setMaxChordNotes(qint64 value) { setField(&ClavioState::maxChordNotes, value); }
void PerformanceController::setMidiChannel(qint64 value) { setField(&ClavioState::midiChannel, value); }
void PerformanceController::setHoldMode(bool value) { setField(&ClavioState::holdMode, value); }
void PerformanceController::setSmartHoldMode(bool value) { setField(&ClavioState::smartHoldMode, value); }
void PerformanceController::setBassNoteEnabled(bool value) { setField(&ClavioState::bassNoteEnabled, value); }
void PerformanceController::setBassOctaveDown(qint64 value) { setField(&ClavioState::bassOctaveDown, value); }
void PerformanceController::setSplitModeEnabled(bool value) { setField(&ClavioState::splitModeEnabled, value); }
void PerformanceController::setMelodyOctaveOffset(qint64 value) { setField(&ClavioState::melodyOctaveOffset, value); }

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

void PerformanceController::setCurrentChordText(const QString& text)
{
    if (text == currentChordText_)
        return;
    currentChordText_ = text;
    emit currentChordTextChanged();
}

KeyHighlights::KeySet PerformanceController::engineKeys() const
{
    KeyHighlights::KeySet keys;
    for (const auto& entry : engine_->activeNotesByKey())
        keys.insert(entry.first);
    return keys;
}
