#pragma once

#include "midi/backends/jack/JackSynth.h"
#include "midi/BuiltInSound.h"

#include <jack/jack.h>

#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The built-in sound of the JACK client: two audio ports, "Sound L" and
// "Sound R", and a synth that the process callback feeds with the MIDI
// messages of the cycle, read back from TAVRO's own MIDI ports, rendering
// in pieces split at each message's frame, so that a note sounds from the
// frame at which its message leaves (FluidSynth's own 64-frame block
// aside). A soundfont loads on a worker thread into a new synth, which the
// process callback takes over between two cycles through a single slot; the
// one it replaces comes back through another and is freed here.
class JackSound final : public BuiltInSound {
public:
    static constexpr std::array<const char*, 2> portNames{"Sound L", "Sound R"};
    using MidiBuffers = std::array<void*, 2>;

    // `portsAdded` is told when the audio ports have been registered.
    explicit JackSound(std::function<void()> portsAdded);
    ~JackSound() override;
    JackSound(const JackSound&) = delete;
    JackSound& operator=(const JackSound&) = delete;

    // Main thread. The client is active: a sound switched on plays again.
    void clientOpened(jack_client_t* client);
    // The client is closed and its process callback stopped.
    void clientClosed();
    bool isOn() const { return on_; }
    // The audio ports' full names, while registered.
    std::array<std::string, 2> fullPortNames() const;

    void switchOn(const std::string& soundfontPath, LoadedNotice loaded) override;
    void switchOff() override;
    void setVolume(double gain) override;
    void selectInstrument(int bank, int program) override;
    void followProgramChanges() override;

    // Process callback: renders the cycle of `frames` frames with the MIDI
    // messages the ports' buffers hold. No allocation, no lock, no wait.
    void render(const MidiBuffers& midi, jack_nframes_t frames) noexcept;

private:
    // What the process callback plays: a synth, or silence.
    struct Playing {
        std::unique_ptr<JackSynth> synth;
    };

    void registerPorts();
    void load();
    void loadFinished(std::uint64_t generation, const std::shared_ptr<JackSynth::Loading>& loading);
    void handOver(std::unique_ptr<JackSynth> synth);
    void freeRetired();
    void takeHandedOver() noexcept;
    void choose(std::uint64_t instrument);
    void applyInstrument() noexcept;
    void renderPieces(const MidiBuffers& midi, float* left, float* right, jack_nframes_t frames) noexcept;

    std::function<void()> portsAdded_;
    jack_client_t* client_ = nullptr;
    std::array<std::atomic<jack_port_t*>, 2> ports_{};
    bool on_ = false;
    std::string soundfontPath_;
    LoadedNotice loaded_;
    // Tells a load that a later call made stale.
    std::uint64_t generation_ = 0;
    std::atomic<Playing*> handedOver_{nullptr};
    std::atomic<Playing*> retired_{nullptr};
    // The process callback's own.
    Playing* playing_ = nullptr;
    std::atomic<float> gain_{1.0f};
    // Bank and program, or none, with a count that tells a new choice.
    std::atomic<std::uint64_t> instrument_{0};
    std::uint64_t appliedInstrument_ = 0;
    // Lives longer than the worker, which reports to it.
    QObject context_;
    QTimer retiring_;
    QThreadPool loader_;
};
