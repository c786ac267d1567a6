#pragma once

#include "engine/ClavioState.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <type_traits>

// The playing settings the window edits: one record, each field a property
// named after it with a change signal of its own. The bindings apply the
// rules that keep Hold and Smart Hold apart and the chord mode in step with
// the complexity, and notify with the fields they read. A change that the
// sounding notes cannot outlive asks the owner to reset them, after everyone
// has been told of the new values. Integers reach QML as int; stored values
// beyond its range read as its ends. Lives on the main thread.
class PerformanceSettings : public QObject {
    Q_OBJECT

    Q_PROPERTY(int rootSemitone READ rootSemitone WRITE setRootSemitone NOTIFY rootSemitoneChanged)
    Q_PROPERTY(QString scaleName READ scaleName WRITE setScaleName NOTIFY scaleNameChanged)
    Q_PROPERTY(int baseMidiC READ baseMidiC WRITE setBaseMidiC NOTIFY baseMidiCChanged)
    Q_PROPERTY(int globalOctaveOffset READ globalOctaveOffset WRITE setGlobalOctaveOffset NOTIFY
                   globalOctaveOffsetChanged)
    Q_PROPERTY(int velocity READ velocity WRITE setVelocity NOTIFY velocityChanged)
    Q_PROPERTY(int humanizeVelocity READ humanizeVelocity WRITE setHumanizeVelocity NOTIFY humanizeVelocityChanged)
    Q_PROPERTY(int strumMilliseconds READ strumMilliseconds WRITE setStrumMilliseconds NOTIFY
                   strumMillisecondsChanged)
    Q_PROPERTY(int voicingComplexity READ voicingComplexity WRITE setVoicingComplexity NOTIFY
                   voicingComplexityChanged)
    Q_PROPERTY(int maxChordNotes READ maxChordNotes WRITE setMaxChordNotes NOTIFY maxChordNotesChanged)
    Q_PROPERTY(int midiChannel READ midiChannel WRITE setMidiChannel NOTIFY midiChannelChanged)
    Q_PROPERTY(QString chordMode READ chordMode WRITE setChordMode NOTIFY chordModeChanged)
    Q_PROPERTY(bool holdMode READ holdMode WRITE setHoldMode NOTIFY holdModeChanged)
    Q_PROPERTY(bool smartHoldMode READ smartHoldMode WRITE setSmartHoldMode NOTIFY smartHoldModeChanged)
    Q_PROPERTY(bool bassNoteEnabled READ bassNoteEnabled WRITE setBassNoteEnabled NOTIFY bassNoteEnabledChanged)
    Q_PROPERTY(int bassOctaveDown READ bassOctaveDown WRITE setBassOctaveDown NOTIFY bassOctaveDownChanged)
    Q_PROPERTY(bool splitModeEnabled READ splitModeEnabled WRITE setSplitModeEnabled NOTIFY splitModeEnabledChanged)
    Q_PROPERTY(int melodyOctaveOffset READ melodyOctaveOffset WRITE setMelodyOctaveOffset NOTIFY
                   melodyOctaveOffsetChanged)
    Q_PROPERTY(QString keyboardLayout READ keyboardLayout WRITE setKeyboardLayout NOTIFY keyboardLayoutChanged)
    // 0 plays the melody half on the MIDI Channel.
    Q_PROPERTY(int melodyChannel READ melodyChannel WRITE setMelodyChannel NOTIFY melodyChannelChanged)
    Q_PROPERTY(int program READ program WRITE setProgram NOTIFY programChanged)
    Q_PROPERTY(bool smoothVoicing READ smoothVoicing WRITE setSmoothVoicing NOTIFY smoothVoicingChanged)
    Q_PROPERTY(int smoothCenter READ smoothCenter WRITE setSmoothCenter NOTIFY smoothCenterChanged)
    Q_PROPERTY(bool showInversions READ showInversions WRITE setShowInversions NOTIFY showInversionsChanged)

    Q_PROPERTY(bool holdBinding READ holdMode WRITE setHoldBinding NOTIFY holdModeChanged)
    Q_PROPERTY(bool smartHoldBinding READ smartHoldMode WRITE setSmartHoldBinding NOTIFY smartHoldModeChanged)
    Q_PROPERTY(bool chordEnabledBinding READ chordEnabled WRITE setChordEnabledBinding NOTIFY chordModeChanged)
    Q_PROPERTY(int chordComplexityBinding READ voicingComplexity WRITE setChordComplexityBinding NOTIFY
                   voicingComplexityChanged)
    Q_PROPERTY(bool splitModeBinding READ splitModeEnabled WRITE setSplitModeBinding NOTIFY splitModeEnabledChanged)

public:
    explicit PerformanceSettings(ClavioState state, QObject* parent = nullptr);

    const ClavioState& state() const { return state_; }
    // Replaces the whole record, as loading a preset does; each changed field
    // gets its reaction. `alwaysReset` resets the notes, with a new engine,
    // even when nothing changed, as choosing a preset does.
    void setState(const ClavioState& state, bool alwaysReset = false);
    // A change the playing keys make while notes sound: each note keeps the
    // note-off that ends it as it was sent, so nothing is released.
    void setStateWhilePlaying(const ClavioState& state);

    static ChordMode chordModeForComplexity(std::int64_t complexity);

    int rootSemitone() const;
    QString scaleName() const { return QString::fromStdString(state_.scaleName); }
    int baseMidiC() const;
    int globalOctaveOffset() const;
    int velocity() const;
    int humanizeVelocity() const;
    int strumMilliseconds() const;
    int voicingComplexity() const;
    int maxChordNotes() const;
    int midiChannel() const;
    QString chordMode() const;
    bool holdMode() const { return state_.holdMode; }
    bool smartHoldMode() const { return state_.smartHoldMode; }
    bool bassNoteEnabled() const { return state_.bassNoteEnabled; }
    int bassOctaveDown() const;
    bool splitModeEnabled() const { return state_.splitModeEnabled; }
    int melodyOctaveOffset() const;
    QString keyboardLayout() const;
    int melodyChannel() const;
    int program() const;
    bool smoothVoicing() const { return state_.smoothVoicing; }
    int smoothCenter() const;
    bool showInversions() const { return state_.showInversions; }
    bool chordEnabled() const { return state_.chordMode != ChordMode::off; }

    void setRootSemitone(int value);
    void setScaleName(const QString& value);
    void setBaseMidiC(int value);
    void setGlobalOctaveOffset(int value);
    void setVelocity(int value);
    void setHumanizeVelocity(int value);
    void setStrumMilliseconds(int value);
    void setVoicingComplexity(int value);
    void setMaxChordNotes(int value);
    void setMidiChannel(int value);
    // Texts other than the mode names are ignored.
    void setChordMode(const QString& value);
    void setHoldMode(bool value);
    void setSmartHoldMode(bool value);
    void setBassNoteEnabled(bool value);
    void setBassOctaveDown(int value);
    void setSplitModeEnabled(bool value);
    void setMelodyOctaveOffset(int value);
    // Texts other than the layout names are ignored.
    void setKeyboardLayout(const QString& value);
    void setMelodyChannel(int value);
    void setProgram(int value);
    void setSmoothVoicing(bool value);
    void setSmoothCenter(int value);
    void setShowInversions(bool value);

    void setHoldBinding(bool value);
    void setSmartHoldBinding(bool value);
    void setChordEnabledBinding(bool value);
    void setChordComplexityBinding(int value);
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
    void melodyChannelChanged();
    void programChanged();
    void smoothVoicingChanged();
    void smoothCenterChanged();
    void showInversionsChanged();
    // Some field of the record changed, after each changed field's own signal.
    void stateChanged();
    // After stateChanged: the notes that sound must be released, and with
    // `rebuildEngine` played from a new engine for the changed notes.
    void playingResetNeeded(bool rebuildEngine);

private:
    enum class Notes { mayReset, keep };
    void applyState(ClavioState next, bool alwaysReset, Notes notes = Notes::mayReset);
    // The value converts to the field's type.
    template <typename T>
    void setField(T ClavioState::*field, std::type_identity_t<T> value);

    ClavioState state_;
};
