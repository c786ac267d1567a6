#pragma once

#include "midi/MidiBackend.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <thread>

class JackMidiBackend;

namespace MidiBackendFactory {

// JACK when a JACK server answers, else the ALSA sequencer when it answers,
// else a backend that reports that there is no MIDI system until one of the
// two answers when the client is opened again. The environment variable
// TAVRO_MIDI_BACKEND set to "jack" or "alsa" forces that backend. Never
// starts a JACK server.
std::unique_ptr<MidiBackend> create();

// Whether a backend can be asked for by that name: "jack" or "alsa".
bool isBackendName(QByteArrayView name);

// "jack" or "alsa" when TAVRO_MIDI_BACKEND asks for one; empty where it is
// unset or names neither.
QByteArray forcedByEnvironment();
// For the user, where TAVRO_MIDI_BACKEND names neither backend: which values
// it takes, and that the first that answers is used. Empty otherwise.
QString environmentProblem();

// create() in two halves, so that the JACK server's round trips overlap the
// caller's own work: made, it opens TAVRO's client and ports on a thread of
// its own; take() waits for that and returns the backend create() would,
// with everything open that JACK opened. Made and taken on the main thread.
// `forced` as the environment variable, empty for the first that answers.
class Opening {
public:
    explicit Opening(QByteArray forced = forcedByEnvironment());
    ~Opening();
    Opening(const Opening&) = delete;
    Opening& operator=(const Opening&) = delete;

    std::unique_ptr<MidiBackend> take();

private:
    QByteArray forced_;
    std::unique_ptr<JackMidiBackend> jack_;
    bool jackAnswered_ = false;
    // Last, so that it is joined before the rest goes.
    std::jthread thread_;
};

} // namespace MidiBackendFactory
