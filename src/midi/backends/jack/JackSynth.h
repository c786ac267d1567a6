#pragma once

#include "midi/BuiltInSound.h"

#include <fluidsynth.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

// One General MIDI synth with its soundfont: made and loaded on a worker
// thread, then handed to JACK's process callback, which alone plays and
// renders it. FluidSynth's own locks are off, and it runs no threads of its
// own, so nothing it does there locks or waits; its voices and samples are
// all allocated while it loads.
class JackSynth {
public:
    struct Loading {
        std::unique_ptr<JackSynth> synth;
        // Why nothing was loaded, in the user's words, when synth is null.
        BuiltInSound::Problem problem;
        BuiltInSound::Instruments instruments;
    };

    // Worker thread. Opens the soundfont with the care a preset file gets:
    // only a regular file, never waiting on a pipe or a device.
    static Loading load(const std::string& soundfontPath, double sampleRate);

    ~JackSynth();
    JackSynth(const JackSynth&) = delete;
    JackSynth& operator=(const JackSynth&) = delete;

    // Process callback only, from here on.
    // Plays one MIDI message as a synth at the end of a cable would.
    void play(std::span<const std::uint8_t> message);
    // Chooses the instrument of every channel but the drums', as a program
    // change on each would, with the bank as well.
    void selectInstrument(int bank, int program);
    // Every channel back to the program it starts with, the drums' too.
    void resetPrograms();
    // Renders the next `frames` frames of both channels, scaled by `gain`.
    void render(float* left, float* right, std::uint32_t frames, float gain);

private:
    JackSynth(fluid_settings_t* settings, fluid_synth_t* synth, int soundfont);

    fluid_settings_t* settings_;
    fluid_synth_t* synth_;
    int soundfont_;
};
