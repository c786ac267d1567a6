#pragma once

#include <string>

enum class MidiErrorCode {
    // The machine offers no MIDI system that TAVRO can talk to.
    noMidiSystem,
    // A server took the connection but never answered (stopped, wedged).
    serverHangs,
    clientFailed,
    outputPortFailed,
    virtualSourceFailed,
};

// A failed step of opening the MIDI system. `systemCode` is the MIDI
// system's own result code, shown to the user; `message` is its own
// explanation, written to the log.
struct MidiError {
    MidiErrorCode code = MidiErrorCode::clientFailed;
    int systemCode = 0;
    std::string message;

    bool operator==(const MidiError&) const = default;
};
