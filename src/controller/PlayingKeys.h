#pragma once

#include "engine/ControlKey.h"

#include <QObject>
#include <QString>

#include <vector>

class MidiOutputManager;
class PerformanceSettings;

// The keys beside the notes (ControlKey): Space holds the sustain pedal on
// every channel the keys play on, the arrows step the octaves and the
// velocity, the page keys the program. A step changes the settings without
// releasing what sounds, so a held note keeps its note-off. The pedal goes
// up on the channels it went down on, when Space is released or whenever
// the owner lets every note go. A program that changes, by key or with a
// preset, goes out on the chord channel. Lives on the main thread.
class PlayingKeys : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool sustainHeld READ sustainHeld NOTIFY sustainHeldChanged)

public:
    // `settings` and `midi` must outlive the keys.
    PlayingKeys(PerformanceSettings& settings, MidiOutputManager& midi, QObject* parent = nullptr);

    // Whether the key is one of these; if so its action is done.
    bool keyDown(const QString& key);
    bool keyUp(const QString& key);
    // The pedal goes up where it is down.
    void liftPedal();

    bool sustainHeld() const { return !sustainedChannels_.empty(); }

signals:
    void sustainHeldChanged();

private:
    void pressPedal();
    void step(ControlKey key);

    PerformanceSettings& settings_;
    MidiOutputManager& midi_;
    // The channels the pedal went down on; empty while it is up.
    std::vector<int> sustainedChannels_;
};
