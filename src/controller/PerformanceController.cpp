#include "controller/PerformanceController.h"

#include "controller/StartupValues.h"
#include "engine/ChordDetector.h"
#include "engine/InversionName.h"
#include "engine/ScaleEngine.h"
#include "storage/LoginItemController.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {

bool loginItemIsEnabled()
{
    return LoginItemController::status() == LoginItemStatus::enabled;
}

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
    , preferences_(preferences)
    , keyboardMap_(std::move(keyboardMap))
    , midi_(new MidiOutputManager(std::move(backend), scheduler, this))
    , sound_(new BuiltInSoundControl(*midi_, preferences, this))
    , presetLibrary_(new PresetLibrary(preferences, scheduler, std::move(startup.presets),
                                       std::move(startup.selectedPresetID), std::move(startup.savedState), this))
    , launchAtLoginEnabled_(loginItemIsEnabled())
    , settings_(new PerformanceSettings(std::move(startup.state), this))
    , engine_(std::make_unique<MidiNoteEngine>(layout()))
    , keyHighlights_(new KeyHighlights(scheduler, state(), this))
    , playingKeys_(new PlayingKeys(*settings_, *midi_, this))
    , keyInputs_(new KeyInputs(scheduler, preferences, std::move(startup.hotkey), keyboardMap_.get(),
                               std::move(keyboardHook), *settings_, keyPlayer(), this))
{
    keyHighlights_->setSoundingNotes([this](const std::string& key) { return soundingNotesOf(key); });
    connectSettings();
    connectPresetLibrary();
    history_ = new SettingsHistory(*presetLibrary_, this);
    preferences_.setProblemHandler([this](const QString& problem) { showPreferencesProblem(problem); });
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
}

KeyInputs::Player PerformanceController::keyPlayer()
{
    return {
        [this](const QString& key) { handleKeyDown(key); },
        [this](const QString& key) { handleKeyUp(key); },
        [this] { allNotesOff(); },
        [this] { panic(); },
    };
}

const KeyboardLayout& PerformanceController::layout() const
{
    return KeyboardLayout::forKind(state().keyboardLayout);
}

void PerformanceController::handleKeyDown(const QString& key)
{
    if (playingKeys_->keyDown(key))
        return;
    const auto events = engine_->keyDown(key.toStdString(), state());
    play(events);
    keyHighlights_->showPlayed(soundingKeys(), events);
    updateCurrentChord();
}

void PerformanceController::handleKeyUp(const QString& key)
{
    if (playingKeys_->keyUp(key))
        return;
    const std::string identifier = key.toStdString();
    if (state().holdMode && !KeyboardHighlightResolver::isMelodyKey(identifier, state(), layout()))
        return;
    const auto events = engine_->keyUp(identifier, state());
    play(events);
    keyHighlights_->show(soundingKeys());
    updateCurrentChord();
}

void PerformanceController::panic()
{
    releaseEverything();
}

void PerformanceController::releaseEverything()
{
    releaseEngineNotes();
    playingKeys_->liftPedal();
    keyHighlights_->show(soundingKeys());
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
    releaseEngineNotes();
    midi_->silenceAllChannels();
}

void PerformanceController::resetPlayingState(bool rebuildEngine)
{
    releaseEverything();
    if (rebuildEngine)
        engine_ = std::make_unique<MidiNoteEngine>(layout());
    keyInputs_->playingWasReset();
}

void PerformanceController::updateCurrentChord()
{
    const auto names = ScaleEngine::keySpelling(state().rootSemitone, state().scaleName);
    const auto notes = soundingChordNotes();
    setCurrentChordText(QString::fromStdString(
        state().showInversions ? InversionName::displayName(notes, engine_->currentBassNote(), names)
                               : ChordDetector::displayName(notes, names)));
}

void PerformanceController::showPreferencesProblem(const QString& problem)
{
    if (preferencesProblems_.tell(problem))
        emit preferencesProblemChanged();
}

void PerformanceController::dismissPreferencesProblem()
{
    preferencesProblems_.dismiss([this] { emit preferencesProblemChanged(); });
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
    keyInputs_->stopEditing();
    launchAtLoginEnabled_ = LoginItemController::setEnabled(preferences_, enabled) ? enabled : loginItemIsEnabled();
    // Always published: after a refused change the switch must move back.
    emit launchAtLoginEnabledChanged();
}

void PerformanceController::applicationBecameActive()
{
    setLaunchAtLoginEnabled(loginItemIsEnabled());
    keyInputs_->globalKeyboard()->start();
}

// The key lights follow the new settings before the notes are reset, so the
// reset shows what the new settings light.
void PerformanceController::connectSettings()
{
    connect(settings_, &PerformanceSettings::stateChanged, presetLibrary_, &PresetLibrary::settingsChanged);
    connect(settings_, &PerformanceSettings::stateChanged, keyHighlights_,
            [this] { keyHighlights_->setSettings(state()); });
    connect(settings_, &PerformanceSettings::playingResetNeeded, this, &PerformanceController::resetPlayingState);
    connect(settings_, &PerformanceSettings::showInversionsChanged, this, &PerformanceController::updateCurrentChord);
}

// A chosen preset becomes the state; a saved one keeps it.
void PerformanceController::connectPresetLibrary()
{
    presetLibrary_->applyState = [this](const ClavioState& state, bool alwaysReset) {
        settings_->setState(state, alwaysReset);
    };
    presetLibrary_->currentState = [this] { return state(); };
    presetLibrary_->settingsChanged();
}

void PerformanceController::setCurrentChordText(const QString& text)
{
    if (text == currentChordText_)
        return;
    currentChordText_ = text;
    emit currentChordTextChanged();
}

// Keys that share notes hold them together, and Max Notes counts every note
// that sounds, whichever key plays it.
void PerformanceController::play(const std::vector<NoteEvent>& events)
{
    NoteHolders::Limit limit{state().maxChordNotes, std::nullopt};
    if (const auto bass = engine_->currentBassNote())
        limit.bassNote = NoteHolders::Note{engine_->currentBassChannel(), *bass};
    midi_->send(noteHolders_.apply(events, limit), state().strumMilliseconds);
}

// The chord keys' notes that still sound, as the engine lists them: the name
// tells what the synth hears, not what Max Notes ended.
MidiNoteEngine::Notes PerformanceController::soundingChordNotes() const
{
    MidiNoteEngine::Notes notes;
    for (const auto& [key, sounding] : engine_->activeNotesByKey()) {
        if (!KeyboardHighlightResolver::isMelodyKey(key, state(), layout()))
            std::ranges::copy(soundingNotesOf(key), std::back_inserter(notes));
    }
    std::ranges::sort(notes);
    return notes;
}

// Whatever went wrong before, the counts start again from silence.
void PerformanceController::releaseEngineNotes()
{
    play(engine_->panic());
    noteHolders_.clear();
}

// The keys lit are those with a note still sounding: Max Notes may have
// ended all of a held key's notes.
KeyHighlights::KeySet PerformanceController::soundingKeys() const
{
    KeyHighlights::KeySet keys;
    for (const auto& [key, sounding] : engine_->activeNotesByKey()) {
        if (!soundingNotesOf(key).empty())
            keys.insert(key);
    }
    return keys;
}

MidiNoteEngine::Notes PerformanceController::soundingNotesOf(const std::string& key) const
{
    const auto& active = engine_->activeNotesByKey();
    const auto entry = std::ranges::find(active, key, &MidiNoteEngine::ActiveNotes::value_type::first);
    MidiNoteEngine::Notes notes;
    if (entry != active.end())
        std::ranges::copy_if(entry->second.notes, std::back_inserter(notes),
                             [&](int note) { return noteHolders_.sounds(entry->second.channel, note); });
    return notes;
}
