#pragma once

#include "JackTestPeer.h"

#include <jack/jack.h>

#include <chrono>
#include <optional>
#include <string>

// JACK's clock at a frame that came to the peer in a cycle: the time its
// process callback began that cycle, as the peer stamps a MIDI message,
// plus the frame's place in the cycle at the server's rate. A note-on and
// the first frame of its sound, stamped so, compare.
jack_time_t frameMicroseconds(jack_time_t cycleArrival, jack_nframes_t cycleFrame, jack_nframes_t frame,
                              jack_nframes_t rate);

// Where the peer hears each press of the measured key, and when.
class NoteArrival {
public:
    virtual ~NoteArrival() = default;

    // What is heard, for the figures' heading.
    virtual const char* what() const = 0;
    // Until nothing of the press before is heard any more; false if that
    // does not come.
    virtual bool waitForSilence() { return true; }
    // Right before the press.
    virtual void listen() = 0;
    // On JACK's clock, the first of the note since listen(); nothing if it
    // did not come in time.
    virtual std::optional<jack_time_t> wait() = 0;
};

// The note-on of a C at a MIDI input of the peer.
class MidiNoteArrival final : public NoteArrival {
public:
    MidiNoteArrival(JackTestPeer& peer, std::chrono::milliseconds patience) : peer_(peer), patience_(patience) {}

    const char* what() const override { return "note-on"; }
    void listen() override { peer_.clear(); }
    std::optional<jack_time_t> wait() override;

private:
    JackTestPeer& peer_;
    std::chrono::milliseconds patience_;
};

// The first frame louder than a small threshold at an audio input of the
// peer, after silence: the start of the note's sound. Each press is heard
// in a recording of `patience` from just before it; between presses, the
// release of the one before fades out.
class SoundArrival final : public NoteArrival {
public:
    SoundArrival(JackTestPeer& peer, std::string port, std::chrono::milliseconds patience);

    const char* what() const override { return "sound"; }
    bool waitForSilence() override;
    void listen() override;
    std::optional<jack_time_t> wait() override;

private:
    std::size_t framesOf(std::chrono::milliseconds duration) const;

    JackTestPeer& peer_;
    std::string port_;
    std::chrono::milliseconds patience_;
    jack_nframes_t rate_;
};
