#include "controller/PerformanceSettings.h"

#include "engine/PerformanceThresholds.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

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
    void (PerformanceSettings::*changed)();
    Reaction reaction;
};

// Each field of the record, the signal its property notifies with, and what
// its change asks of the notes.
const std::array<FieldChange, 23> fieldChanges{{
    {differs<&ClavioState::rootSemitone>, &PerformanceSettings::rootSemitoneChanged, Reaction::rebuild},
    {differs<&ClavioState::scaleName>, &PerformanceSettings::scaleNameChanged, Reaction::rebuild},
    {differs<&ClavioState::baseMidiC>, &PerformanceSettings::baseMidiCChanged, Reaction::none},
    {differs<&ClavioState::globalOctaveOffset>, &PerformanceSettings::globalOctaveOffsetChanged, Reaction::rebuild},
    {differs<&ClavioState::velocity>, &PerformanceSettings::velocityChanged, Reaction::none},
    {differs<&ClavioState::humanizeVelocity>, &PerformanceSettings::humanizeVelocityChanged, Reaction::none},
    {differs<&ClavioState::strumMilliseconds>, &PerformanceSettings::strumMillisecondsChanged, Reaction::none},
    {differs<&ClavioState::voicingComplexity>, &PerformanceSettings::voicingComplexityChanged, Reaction::rebuild},
    {differs<&ClavioState::maxChordNotes>, &PerformanceSettings::maxChordNotesChanged, Reaction::rebuild},
    {differs<&ClavioState::midiChannel>, &PerformanceSettings::midiChannelChanged, Reaction::rebuild},
    {differs<&ClavioState::chordMode>, &PerformanceSettings::chordModeChanged, Reaction::rebuild},
    {differs<&ClavioState::holdMode>, &PerformanceSettings::holdModeChanged, Reaction::release},
    {differs<&ClavioState::smartHoldMode>, &PerformanceSettings::smartHoldModeChanged, Reaction::release},
    {differs<&ClavioState::bassNoteEnabled>, &PerformanceSettings::bassNoteEnabledChanged, Reaction::none},
    {differs<&ClavioState::bassOctaveDown>, &PerformanceSettings::bassOctaveDownChanged, Reaction::none},
    {differs<&ClavioState::splitModeEnabled>, &PerformanceSettings::splitModeEnabledChanged, Reaction::rebuild},
    {differs<&ClavioState::melodyOctaveOffset>, &PerformanceSettings::melodyOctaveOffsetChanged, Reaction::rebuild},
    {differs<&ClavioState::keyboardLayout>, &PerformanceSettings::keyboardLayoutChanged, Reaction::rebuild},
    {differs<&ClavioState::melodyChannel>, &PerformanceSettings::melodyChannelChanged, Reaction::rebuild},
    {differs<&ClavioState::program>, &PerformanceSettings::programChanged, Reaction::none},
    // The engine starts Smooth afresh from the key's own voicing whenever the
    // settings differ from those of the chord before, so these changes cut
    // no note short.
    {differs<&ClavioState::smoothVoicing>, &PerformanceSettings::smoothVoicingChanged, Reaction::none},
    {differs<&ClavioState::smoothCenter>, &PerformanceSettings::smoothCenterChanged, Reaction::none},
    {differs<&ClavioState::showInversions>, &PerformanceSettings::showInversionsChanged, Reaction::none},
}};

// Stored values are kept as given, also beyond what an int holds; the window
// reads those as the nearest int.
int readable(std::int64_t value)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

PerformanceSettings::PerformanceSettings(ClavioState state, QObject* parent)
    : QObject(parent)
    , state_(std::move(state))
{
}

ChordMode PerformanceSettings::chordModeForComplexity(std::int64_t complexity)
{
    if (complexity < 0 || complexity >= ChordComplexity::eleventh)
        return ChordMode::eleventh;
    if (complexity >= ChordComplexity::ninth)
        return ChordMode::ninth;
    if (complexity >= ChordComplexity::seventh)
        return ChordMode::seventh;
    return ChordMode::triad;
}

void PerformanceSettings::setState(const ClavioState& state, bool alwaysReset)
{
    applyState(state, alwaysReset);
}

void PerformanceSettings::setStateWhilePlaying(const ClavioState& state)
{
    applyState(state, false, Notes::keep);
}

// Tells of every field that changed once all of them are in place. Several
// resets in a row release nothing more than one does, so the changed fields
// share one.
void PerformanceSettings::applyState(ClavioState next, bool alwaysReset, Notes notes)
{
    if (next == state_) {
        if (alwaysReset)
            emit playingResetNeeded(true);
        return;
    }
    if (next.voicingComplexity != state_.voicingComplexity && next.chordMode != ChordMode::off)
        next.chordMode = chordModeForComplexity(next.voicingComplexity);
    const ClavioState previous = std::exchange(state_, std::move(next));
    Reaction reaction = alwaysReset ? Reaction::rebuild : Reaction::none;
    for (const auto& field : fieldChanges) {
        if (field.differs(previous, state_)) {
            emit(this->*field.changed)();
            reaction = std::max(reaction, field.reaction);
        }
    }
    emit stateChanged();
    if (reaction != Reaction::none && notes == Notes::mayReset)
        emit playingResetNeeded(reaction == Reaction::rebuild);
}

template <typename T>
void PerformanceSettings::setField(T ClavioState::*field, std::type_identity_t<T> value)
{
    ClavioState next = state_;
    next.*field = std::move(value);
    applyState(std::move(next), false);
}

int PerformanceSettings::rootSemitone() const { return readable(state_.rootSemitone); }
int PerformanceSettings::baseMidiC() const { return readable(state_.baseMidiC); }
int PerformanceSettings::globalOctaveOffset() const { return readable(state_.globalOctaveOffset); }
int PerformanceSettings::velocity() const { return readable(state_.velocity); }
int PerformanceSettings::humanizeVelocity() const { return readable(state_.humanizeVelocity); }
int PerformanceSettings::strumMilliseconds() const { return readable(state_.strumMilliseconds); }
int PerformanceSettings::voicingComplexity() const { return readable(state_.voicingComplexity); }
int PerformanceSettings::maxChordNotes() const { return readable(state_.maxChordNotes); }
int PerformanceSettings::midiChannel() const { return readable(state_.midiChannel); }
int PerformanceSettings::bassOctaveDown() const { return readable(state_.bassOctaveDown); }
int PerformanceSettings::melodyOctaveOffset() const { return readable(state_.melodyOctaveOffset); }
int PerformanceSettings::melodyChannel() const { return readable(state_.melodyChannel); }
int PerformanceSettings::program() const { return readable(state_.program); }
int PerformanceSettings::smoothCenter() const { return readable(state_.smoothCenter); }

QString PerformanceSettings::chordMode() const
{
    return QString::fromUtf8(ChordModes::rawValue(state_.chordMode));
}

QString PerformanceSettings::keyboardLayout() const
{
    return QString::fromUtf8(KeyboardLayoutKinds::rawValue(state_.keyboardLayout));
}

void PerformanceSettings::setRootSemitone(int value) { setField(&ClavioState::rootSemitone, value); }
void PerformanceSettings::setScaleName(const QString& value) { setField(&ClavioState::scaleName, value.toStdString()); }
void PerformanceSettings::setBaseMidiC(int value) { setField(&ClavioState::baseMidiC, value); }
void PerformanceSettings::setGlobalOctaveOffset(int value) { setField(&ClavioState::globalOctaveOffset, value); }
void PerformanceSettings::setVelocity(int value) { setField(&ClavioState::velocity, value); }
void PerformanceSettings::setHumanizeVelocity(int value) { setField(&ClavioState::humanizeVelocity, value); }
void PerformanceSettings::setStrumMilliseconds(int value) { setField(&ClavioState::strumMilliseconds, value); }
void PerformanceSettings::setVoicingComplexity(int value) { setField(&ClavioState::voicingComplexity, value); }
void PerformanceSettings::setMaxChordNotes(int value) { setField(&ClavioState::maxChordNotes, value); }
void PerformanceSettings::setMidiChannel(int value) { setField(&ClavioState::midiChannel, value); }
void PerformanceSettings::setHoldMode(bool value) { setField(&ClavioState::holdMode, value); }
void PerformanceSettings::setSmartHoldMode(bool value) { setField(&ClavioState::smartHoldMode, value); }
void PerformanceSettings::setBassNoteEnabled(bool value) { setField(&ClavioState::bassNoteEnabled, value); }
void PerformanceSettings::setBassOctaveDown(int value) { setField(&ClavioState::bassOctaveDown, value); }
void PerformanceSettings::setSplitModeEnabled(bool value) { setField(&ClavioState::splitModeEnabled, value); }
void PerformanceSettings::setMelodyOctaveOffset(int value) { setField(&ClavioState::melodyOctaveOffset, value); }
void PerformanceSettings::setMelodyChannel(int value) { setField(&ClavioState::melodyChannel, value); }
void PerformanceSettings::setProgram(int value) { setField(&ClavioState::program, value); }
void PerformanceSettings::setSmoothVoicing(bool value) { setField(&ClavioState::smoothVoicing, value); }
void PerformanceSettings::setSmoothCenter(int value) { setField(&ClavioState::smoothCenter, value); }
void PerformanceSettings::setShowInversions(bool value) { setField(&ClavioState::showInversions, value); }

void PerformanceSettings::setChordMode(const QString& value)
{
    if (const auto mode = ChordModes::fromRawValue(value.toStdString()))
        setField(&ClavioState::chordMode, *mode);
}

void PerformanceSettings::setKeyboardLayout(const QString& value)
{
    if (const auto kind = KeyboardLayoutKinds::fromRawValue(value.toStdString()))
        setField(&ClavioState::keyboardLayout, *kind);
}

void PerformanceSettings::setHoldBinding(bool value)
{
    ClavioState next = state_;
    next.holdMode = value;
    if (value)
        next.smartHoldMode = false;
    applyState(std::move(next), false);
}

void PerformanceSettings::setSmartHoldBinding(bool value)
{
    ClavioState next = state_;
    next.smartHoldMode = value;
    if (value)
        next.holdMode = false;
    applyState(std::move(next), false);
}

void PerformanceSettings::setChordEnabledBinding(bool value)
{
    setField(&ClavioState::chordMode, value ? chordModeForComplexity(state_.voicingComplexity) : ChordMode::off);
}

void PerformanceSettings::setChordComplexityBinding(int value)
{
    ClavioState next = state_;
    next.voicingComplexity = value;
    if (next.chordMode != ChordMode::off)
        next.chordMode = chordModeForComplexity(value);
    applyState(std::move(next), false);
}

void PerformanceSettings::setSplitModeBinding(bool value)
{
    ClavioState next = state_;
    next.splitModeEnabled = value;
    if (value && next.chordMode == ChordMode::off)
        next.chordMode = chordModeForComplexity(next.voicingComplexity);
    applyState(std::move(next), false);
}
