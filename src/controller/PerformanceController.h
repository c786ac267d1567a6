#pragma once

#include "controller/GlobalPlayHotkey.h"
#include "controller/KeyHighlights.h"
#include "controller/PresetLibrary.h"
#include "engine/ClavioState.h"
#include "engine/MidiNoteEngine.h"
#include "input/GlobalKeyboardController.h"
#include "input/KeyboardEventMonitor.h"
#include "input/SystemKeyboardMap.h"
#include "midi/MidiOutputManager.h"
#include "midi/Scheduler.h"

#include <QObject>
#include <QString>

#include <deque>
#include <memory>
#include <type_traits>

// The hub of the window: owns the playing settings, the note engine and the
// MIDI output, and turns every key press and release into MIDI, key lights
// and a chord name. Every setting is a property named after its field, with
// a change signal of its own; the bindings apply the rules that keep Hold
// and Smart Hold apart and the chord mode in step with the complexity, and
// notify with the fields they read. Lives on the main thread.
class PreferenceStore;
class QWindow;
struct StartupValues;

class PerformanceController : public QObject {
    Q_OBJECT

    Q_PROPERTY(qint64 rootSemitone READ rootSemitone WRITE setRootSemitone NOTIFY rootSemitoneChanged)
    Q_PROPERTY(QString scaleName READ scaleName WRITE setScaleName NOTIFY scaleNameChanged)
    Q_PROPERTY(qint64 baseMidiC READ baseMidiC WRITE setBaseMidiC NOTIFY baseMidiCChanged)
    Q_PROPERTY(qint64 globalOctaveOffset READ globalOctaveOffset WRITE setGlobalOctaveOffset NOTIFY
                   globalOctaveOffsetChanged)
    Q_PROPERTY(qint64 velocity READ velocity WRITE setVelocity NOTIFY velocityChanged)
    Q_PROPERTY(qint64 humanizeVelocity READ humanizeVelocity WRITE setHumanizeVelocity NOTIFY humanizeVelocityChanged)
    Q_PROPERTY(qint64 strumMilliseconds READ strumMilliseconds WRITE setStrumMilliseconds NOTIFY
                   strumMillisecondsChanged)
    Q_PROPERTY(qint64 voicingComplexity READ voicingComplexity WRITE setVoicingComplexity NOTIFY
                   voicingComplexityChanged)
    Q_PROPERTY(qint64 maxChordNotes READ maxChordNotes WRITE setMaxChordNotes NOTIFY maxChordNotesChanged)
    Q_PROPERTY(qint64 midiChannel READ midiChannel WRITE setMidiChannel NOTIFY midiChannelChanged)
    Q_PROPERTY(QString chordMode READ chordMode WRITE setChordMode NOTIFY chordModeChanged)
    Q_PROPERTY(bool holdMode READ holdMode WRITE setHoldMode NOTIFY holdModeChanged)
    Q_PROPERTY(bool smartHoldMode READ smartHoldMode WRITE setSmartHoldMode NOTIFY smartHoldModeChanged)
    Q_PROPERTY(bool bassNoteEnabled READ bassNoteEnabled WRITE setBassNoteEnabled NOTIFY bassNoteEnabledChanged)
    Q_PROPERTY(qint64 bassOctaveDown READ bassOctaveDown WRITE setBassOctaveDown NOTIFY bassOctaveDownChanged)
    Q_PROPERTY(bool splitModeEnabled READ splitModeEnabled WRITE setSplitModeEnabled NOTIFY splitModeEnabledChanged)
    Q_PROPERTY(qint64 melodyOctaveOffset READ melodyOctaveOffset WRITE setMelodyOctaveOffset NOTIFY
                   melodyOctaveOffsetChanged)
    Q_PROPERTY(QString keyboardLayout READ keyboardLayout WRITE setKeyboardLayout NOTIFY keyboardLayoutChanged)

    Q_PROPERTY(bool holdBinding READ holdMode WRITE setHoldBinding NOTIFY holdModeChanged)
    Q_PROPERTY(bool smartHoldBinding READ smartHoldMode WRITE setSmartHoldBinding NOTIFY smartHoldModeChanged)
    Q_PROPERTY(bool chordEnabledBinding READ chordEnabled WRITE setChordEnabledBinding NOTIFY chordModeChanged)
    Q_PROPERTY(qint64 chordComplexityBinding READ voicingComplexity WRITE setChordComplexityBinding NOTIFY
                   voicingComplexityChanged)
    Q_PROPERTY(bool splitModeBinding READ splitModeEnabled WRITE setSplitModeBinding NOTIFY splitModeEnabledChanged)

    Q_PROPERTY(KeyHighlights* keyHighlights READ keyHighlights CONSTANT)
    Q_PROPERTY(QString currentChordText READ currentChordText NOTIFY currentChordTextChanged)
    Q_PROPERTY(MidiOutputManager* midi READ midi CONSTANT)

    Q_PROPERTY(PresetLibrary* presetLibrary READ presetLibrary CONSTANT)
    // A settings write that failed, or a settings file whose copy was kept,
    // for the window to show once; problems told meanwhile follow one by one.
    Q_PROPERTY(QString preferencesProblem READ preferencesProblem NOTIFY preferencesProblemChanged)

    Q_PROPERTY(GlobalPlayHotkey* globalPlayHotkey READ globalPlayHotkey CONSTANT)

    // Global Play: the switch, and the controller whose status the window shows.
    Q_PROPERTY(bool globalPlayBinding READ globalPlayBinding WRITE setGlobalPlayBinding NOTIFY
                   globalPlayBindingChanged)
    Q_PROPERTY(GlobalKeyboardController* globalKeyboard READ globalKeyboard CONSTANT)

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

    const ClavioState& state() const { return state_; }
    // Replaces the whole record, as loading a preset does; each changed field
    // gets its reaction.
    void setState(const ClavioState& state);
    const MidiNoteEngine& engine() const { return *engine_; }
    MidiOutputManager* midi() const { return midi_; }
    // Null where the window system's keyboard map cannot be read.
    const SystemKeyboardMap* keyboardMap() const { return keyboardMap_.get(); }

    Q_INVOKABLE void handleKeyDown(const QString& key);
    Q_INVOKABLE void handleKeyUp(const QString& key);
    Q_INVOKABLE void panic();
    Q_INVOKABLE void allNotesOff();
    void resetPlayingState(bool rebuildEngine);
    void updateCurrentChord();
    // Sent once when the application is about to quit.
    void sendShutdownPanic();
    // The same messages, unless that panic went out already, at an exit the
    // window does not outlive: the window hears nothing of it, since a
    // window whose display is gone ends the process when it is touched.
    void sendExitPanic();

    static ChordMode chordModeForComplexity(std::int64_t complexity);

    KeyHighlights* keyHighlights() const { return keyHighlights_; }
    PresetLibrary* presetLibrary() const { return presetLibrary_; }

    const QString& preferencesProblem() const { return preferencesProblem_; }
    Q_INVOKABLE void dismissPreferencesProblem();

    // The Global Play hotkey. A recorded one ends editing, as a click on
    // the window's background does.
    GlobalPlayHotkey* globalPlayHotkey() const { return hotkey_; }
    Q_INVOKABLE void beginGlobalPlayHotkeyRecording();
    // A click on the window's background.
    Q_INVOKABLE void stopEditing();

    // Global Play and the window's key capture.
    GlobalKeyboardController* globalKeyboard() const { return globalKeyboard_; }
    bool globalPlayBinding() const { return globalKeyboard_->isEnabled(); }
    void setGlobalPlayBinding(bool enabled);
    // The window calls this once, when it is first shown: from then on its
    // keys play, and Global Play is configured and started. A null window
    // takes the capture off its window.
    Q_INVOKABLE void attachKeyCapture(QWindow* window);
    // Tells the key capture when the window's own menus and dialogs take the
    // keys; the window layer knows them.
    void setKeyboardTakenByWindowCheck(std::function<bool(QWindow& window)> check);
    void configureGlobalKeyboard();
    // The window's key capture saw the hotkey.
    Q_INVOKABLE void toggleGlobalPlay();

    // Launch at login.
    bool launchAtLoginEnabled() const { return launchAtLoginEnabled_; }
    void setLaunchAtLoginBinding(bool enabled);
    // Each time the application becomes active.
    Q_INVOKABLE void applicationBecameActive();

    const QString& currentChordText() const { return currentChordText_; }

    qint64 rootSemitone() const { return state_.rootSemitone; }
    QString scaleName() const { return QString::fromStdString(state_.scaleName); }
    qint64 baseMidiC() const { return state_.baseMidiC; }
    qint64 globalOctaveOffset() const { return state_.globalOctaveOffset; }
    qint64 velocity() const { return state_.velocity; }
    qint64 humanizeVelocity() const { return state_.humanizeVelocity; }
    qint64 strumMilliseconds() const { return state_.strumMilliseconds; }
    qint64 voicingComplexity() const { return state_.voicingComplexity; }
    qint64 maxChordNotes() const { return state_.maxChordNotes; }
    qint64 midiChannel() const { return state_.midiChannel; }
    QString chordMode() const;
    bool holdMode() const { return state_.holdMode; }
    bool smartHoldMode() const { return state_.smartHoldMode; }
    bool bassNoteEnabled() const { return state_.bassNoteEnabled; }
    qint64 bassOctaveDown() const { return state_.bassOctaveDown; }
    bool splitModeEnabled() const { return state_.splitModeEnabled; }
    qint64 melodyOctaveOffset() const { return state_.melodyOctaveOffset; }
    QString keyboardLayout() const;
    bool chordEnabled() const { return state_.chordMode != ChordMode::off; }

    void setRootSemitone(qint64 value);
    void setScaleName(const QString& value);
    void setBaseMidiC(qint64 value);
    void setGlobalOctaveOffset(qint64 value);
    void setVelocity(qint64 value);
    void setHumanizeVelocity(qint64 value);
    void setStrumMilliseconds(qint64 value);
    void setVoicingComplexity(qint64 value);
    void setMaxChordNotes(qint64 value);
    void setMidiChannel(qint64 value);
    // Texts other than the mode names are ignored.
    void setChordMode(const QString& value);
    void setHoldMode(bool value);
    void setSmartHoldMode(bool value);
    void setBassNoteEnabled(bool value);
    void setBassOctaveDown(qint64 value);
    void setSplitModeEnabled(bool value);
    void setMelodyOctaveOffset(qint64 value);
    void setKeyboardLayout(const QString& value);

    void setHoldBinding(bool value);
    void setSmartHoldBinding(bool value);
    void setChordEnabledBinding(bool value);
    void setChordComplexityBinding(qint64 value);
    void setSplitModeBinding(bool value);

signals:
    void rootSemitoneChanged();
    void scaleNameChanged();
    void baseMidiCChanged();
    void globalOctaveOffsetChanged();
    void velocityChanged();
    void humanizeVelocityChanged();
    void strumMillisecondsChanged();
    void voicingComplexityChanged();
    void maxChordNotesChanged();
    void midiChannelChanged();
    void chordModeChanged();
    void holdModeChanged();
    void smartHoldModeChanged();
    void bassNoteEnabledChanged();
    void bassOctaveDownChanged();
    void splitModeEnabledChanged();
    void melodyOctaveOffsetChanged();
    void keyboardLayoutChanged();
    // Some field of the record changed, after each changed field's own signal.
    void stateChanged();
    void preferencesProblemChanged();
    void launchAtLoginEnabledChanged();
    void globalPlayBindingChanged();
    // Text fields stop editing and keys go to playing again.
    void keyboardFocusClearRequested();
    void currentChordTextChanged();

private:
    PerformanceController(std::unique_ptr<MidiBackend> backend, Scheduler& scheduler, PreferenceStore& preferences,
                          std::unique_ptr<SystemKeyboardMap>&& keyboardMap,
                          std::unique_ptr<GlobalKeyboardHook> keyboardHook, StartupValues startup, QObject* parent);

    void setLaunchAtLoginEnabled(bool enabled);
    void connectKeyCapture();
    void updateKeyCapture();
    void updateGlobalKeyboardHotkey();
    void connectPresetLibrary();
    void showPreferencesProblem(const QString& problem);

    // `alwaysReset` releases and rebuilds even when nothing changed, as
    // choosing a preset does.
    void applyState(const ClavioState& next, bool alwaysReset = false);
    void syncChordModeWithComplexity();
    // The value converts to the field's type, as a property's qint64 does.
    template <typename T>
    void setField(T ClavioState::*field, std::type_identity_t<T> value);

    const KeyboardLayout& layout() const;
    KeyHighlights::KeySet engineKeys() const;
    void releaseEverything();
    void setCurrentChordText(const QString& text);

    Scheduler& scheduler_;
    PreferenceStore& preferences_;
    std::unique_ptr<SystemKeyboardMap> keyboardMap_;
    MidiOutputManager* midi_;
    PresetLibrary* presetLibrary_;
    // The notice shown, and those told while it was open, oldest first.
    QString preferencesProblem_;
    std::deque<QString> waitingPreferencesProblems_;
    bool launchAtLoginEnabled_ = false;
    ClavioState state_;
    std::unique_ptr<MidiNoteEngine> engine_;
    KeyHighlights* keyHighlights_;
    GlobalPlayHotkey* hotkey_;
    QString currentChordText_ = QStringLiteral("-");
    bool didSendShutdownPanic_ = false;
    GlobalKeyboardController* globalKeyboard_;
    KeyboardEventMonitor* keyCapture_;
    bool didConfigureGlobalKeyboard_ = false;
    Scheduler::TaskId secondGlobalKeyboardStart_ = 0;
};
