#pragma once

#include "controller/KeyboardHighlightResolver.h"
#include "engine/ClavioState.h"
#include "engine/NoteEvent.h"
#include "midi/Scheduler.h"

#include <QObject>
#include <QStringList>

#include <string>
#include <vector>

// What the on-screen keyboard shows: the keys held down, and the keys lit
// for the notes they sound. A strummed chord lights its keys one strum step
// after another, so the lights follow the sound. The controller hands over
// the engine's keys after every change of its notes and the settings after
// every change of theirs. Lives on the main thread.
class KeyHighlights : public QObject {
    Q_OBJECT

    Q_PROPERTY(QStringList activeKeys READ activeKeys NOTIFY activeKeysChanged)
    Q_PROPERTY(QStringList highlightedKeys READ highlightedKeys NOTIFY highlightedKeysChanged)

public:
    using KeySet = KeyboardHighlightResolver::KeySet;

    KeyHighlights(Scheduler& scheduler, const ClavioState& state, QObject* parent = nullptr);
    ~KeyHighlights() override;

    void setSettings(const ClavioState& state);
    // Lights a chord's tones only while they sound.
    void setSoundingNotes(KeyboardHighlightResolver::SoundingNotesOf sounding);

    // The engine's keys after a change of its notes, lit at once.
    void show(KeySet activeKeys);
    // The engine's keys after a key press that sent `played`: a strummed
    // chord lights its keys step by step, anything else at once.
    void showPlayed(KeySet activeKeys, const std::vector<NoteEvent>& played);
    // Drops the strum steps still to come. Every change of the engine's
    // notes comes with one, so a step that runs still sees the keys it was
    // planned for.
    void cancel();

    const KeySet& activeKeySet() const { return activeKeys_; }
    const KeySet& highlightedKeySet() const { return highlightedKeys_; }
    QStringList activeKeys() const;
    QStringList highlightedKeys() const;

signals:
    void activeKeysChanged();
    void highlightedKeysChanged();

private:
    const KeyboardLayout& layout() const;
    void setActiveKeys(KeySet keys);
    void setHighlightedKeys(KeySet keys);
    KeySet keysRepresentingActiveNotes() const;
    bool shouldAnimateKeyboardHighlights(const std::vector<NoteEvent>& events) const;
    std::vector<std::string> strumSteps(const std::string& sourceKey) const;
    // `keys` are the strum steps of the source key, in chord order.
    void scheduleStrummedHighlights(const std::string& sourceKey, std::vector<std::string> keys,
                                    const KeySet& finalKeys);

    Scheduler& scheduler_;
    ClavioState state_;
    // Rebuilt with every change of the settings.
    KeyboardHighlightResolver::SingleNoteMap singleNotes_;
    KeyboardHighlightResolver::SoundingNotesOf sounding_;
    KeySet activeKeys_;
    KeySet highlightedKeys_;
    std::vector<Scheduler::TaskId> steps_;
};
