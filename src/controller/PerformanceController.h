#pragma once

#include "controller/BuiltInSoundControl.h"
#include "controller/KeyHighlights.h"
#include "controller/KeyInputs.h"
#include "controller/NoticeQueue.h"
#include "controller/PerformanceSettings.h"
#include "controller/PlayingKeys.h"
#include "controller/PresetLibrary.h"
#include "controller/SettingsHistory.h"
#include "engine/MidiNoteEngine.h"
#include "input/SystemKeyboardMap.h"
#include "midi/MidiOutputManager.h"
#include "midi/NoteHolders.h"
#include "midi/Scheduler.h"

#include <QObject>
#include <QString>

#include <memory>

// The hub of the window: owns the playing settings, the note engine, the
// MIDI output and the keys' inputs, and turns every key press and release
// into MIDI, key lights and a chord name. It also keeps the launch at login
// switch and the notice of settings that could not be saved. Lives on the
// main thread.
class PreferenceStore;
class QWindow;
struct StartupValues;

class PerformanceController : public QObject {
    Q_OBJECT

    Q_PROPERTY(PerformanceSettings* settings READ settings CONSTANT)
    Q_PROPERTY(KeyInputs* keyInputs READ keyInputs CONSTANT)
    Q_PROPERTY(KeyHighlights* keyHighlights READ keyHighlights CONSTANT)
    Q_PROPERTY(PlayingKeys* playingKeys READ playingKeys CONSTANT)
    Q_PROPERTY(QString currentChordText READ currentChordText NOTIFY currentChordTextChanged)
    Q_PROPERTY(MidiOutputManager* midi READ midi CONSTANT)
    Q_PROPERTY(BuiltInSoundControl* sound READ sound CONSTANT)

    Q_PROPERTY(PresetLibrary* presetLibrary READ presetLibrary CONSTANT)
    // Undo and Redo of the settings and the presets.
    Q_PROPERTY(SettingsHistory* history READ history CONSTANT)
    // A settings write that failed, or a settings file whose copy was kept,
    // for the window to show once; problems told meanwhile follow one by one.
    Q_PROPERTY(QString preferencesProblem READ preferencesProblem NOTIFY preferencesProblemChanged)

    Q_PROPERTY(bool launchAtLoginEnabled READ launchAtLoginEnabled NOTIFY launchAtLoginEnabledChanged)
    Q_PROPERTY(bool launchAtLoginBinding READ launchAtLoginEnabled WRITE setLaunchAtLoginBinding NOTIFY
                   launchAtLoginEnabledChanged)

public:
    // Starts from the stored hotkey, presets and selection of `preferences`,
    // which must outlive the controller, and sends the all-notes-off sweep
    // once through "TAVRO Out" as soon as anyone listens to it. The platform's
    // readers come from whoever builds it, as the MIDI backend does: the
    // keyboard map labels the keys (none labels them from the layout table),
    // the keyboard hook, never null, serves Global Play.
    PerformanceController(std::unique_ptr<MidiBackend> backend, Scheduler& scheduler, PreferenceStore& preferences,
                          std::unique_ptr<SystemKeyboardMap> keyboardMap,
                          std::unique_ptr<GlobalKeyboardHook> keyboardHook, QObject* parent = nullptr);
    ~PerformanceController() override;

    PerformanceSettings* settings() const { return settings_; }
    KeyInputs* keyInputs() const { return keyInputs_; }
    const MidiNoteEngine& engine() const { return *engine_; }
    MidiOutputManager* midi() const { return midi_; }
    BuiltInSoundControl* sound() const { return sound_; }
    // Null where the window system's keyboard map cannot be read.
    const SystemKeyboardMap* keyboardMap() const { return keyboardMap_.get(); }

    Q_INVOKABLE void handleKeyDown(const QString& key);
    Q_INVOKABLE void handleKeyUp(const QString& key);
    Q_INVOKABLE void panic();
    Q_INVOKABLE void allNotesOff();
    // Sent once when the application is about to quit.
    void sendShutdownPanic();
    // The same messages, unless that panic went out already, at an exit the
    // window does not outlive: the window hears nothing of it, since a
    // window whose display is gone ends the process when it is touched.
    void sendExitPanic();

    KeyHighlights* keyHighlights() const { return keyHighlights_; }
    PlayingKeys* playingKeys() const { return playingKeys_; }
    PresetLibrary* presetLibrary() const { return presetLibrary_; }
    SettingsHistory* history() const { return history_; }

    const QString& preferencesProblem() const { return preferencesProblems_.shown(); }
    Q_INVOKABLE void dismissPreferencesProblem();

    // Launch at login.
    bool launchAtLoginEnabled() const { return launchAtLoginEnabled_; }
    void setLaunchAtLoginBinding(bool enabled);
    // Each time the application becomes active.
    Q_INVOKABLE void applicationBecameActive();

    const QString& currentChordText() const { return currentChordText_; }

signals:
    void preferencesProblemChanged();
    void launchAtLoginEnabledChanged();
    void currentChordTextChanged();

private:
    PerformanceController(std::unique_ptr<MidiBackend> backend, Scheduler& scheduler, PreferenceStore& preferences,
                          std::unique_ptr<SystemKeyboardMap>&& keyboardMap,
                          std::unique_ptr<GlobalKeyboardHook> keyboardHook, StartupValues startup, QObject* parent);

    KeyInputs::Player keyPlayer();
    void setLaunchAtLoginEnabled(bool enabled);
    void connectSettings();
    void connectPresetLibrary();
    void showPreferencesProblem(const QString& problem);
    void resetPlayingState(bool rebuildEngine);

    const ClavioState& state() const { return settings_->state(); }
    const KeyboardLayout& layout() const;
    void play(const std::vector<NoteEvent>& events);
    void releaseEngineNotes();
    KeyHighlights::KeySet soundingKeys() const;
    // The notes of a held key's chord that still sound, as it played them.
    MidiNoteEngine::Notes soundingNotesOf(const std::string& key) const;
    MidiNoteEngine::Notes soundingChordNotes() const;
    void releaseEverything();
    void updateCurrentChord();
    void setCurrentChordText(const QString& text);

    PreferenceStore& preferences_;
    std::unique_ptr<SystemKeyboardMap> keyboardMap_;
    MidiOutputManager* midi_;
    BuiltInSoundControl* sound_;
    PresetLibrary* presetLibrary_;
    NoticeQueue preferencesProblems_;
    bool launchAtLoginEnabled_ = false;
    PerformanceSettings* settings_;
    std::unique_ptr<MidiNoteEngine> engine_;
    NoteHolders noteHolders_;
    KeyHighlights* keyHighlights_;
    PlayingKeys* playingKeys_;
    KeyInputs* keyInputs_;
    SettingsHistory* history_ = nullptr;
    QString currentChordText_ = QStringLiteral("-");
    bool didSendShutdownPanic_ = false;
};
