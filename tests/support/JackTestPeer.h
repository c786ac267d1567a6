#pragma once

#include "MidiTestPeer.h"

#include <jack/jack.h>
#include <jack/ringbuffer.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// A JACK client of the test that plays the other program: its messages
// carry the time its process callback saw them and the frame they came at.
class JackTestPeer final : public MidiTestPeer {
public:
    static constexpr std::size_t maxPorts = 8;

    // Opens the client under exactly this name on the default server,
    // which it never starts.
    explicit JackTestPeer(const std::string& clientName);
    ~JackTestPeer() override;
    JackTestPeer(const JackTestPeer&) = delete;
    JackTestPeer& operator=(const JackTestPeer&) = delete;

    bool isOpen() const override { return client_ != nullptr; }
    jack_client_t* client() const { return client_; }
    std::string fullName(const std::string& port) const override;

    bool addInput(const std::string& port) override;
    void removeInput(const std::string& port) override;
    bool setPrettyName(const std::string& port, const std::string& prettyName);
    bool setAlias(const std::string& port, const std::string& alias);
    // Connects another client's output port to one of ours.
    bool connectFrom(const std::string& sourcePort, const std::string& port);
    // The same, bounded, as soon as this client knows the other port:
    // PipeWire's JACK layer tells it of another client's new port a moment
    // after that client has it.
    bool connectFrom(const std::string& sourcePort, const std::string& port,
                     std::chrono::milliseconds timeout) override;
    // Pulls the cable: ends the connection from another client's output
    // port to one of ours.
    bool disconnectFrom(const std::string& sourcePort, const std::string& port);
    // Until a port of ours has a connection that the process cycles already
    // use: JACK makes a new connection audible a few cycles after it is made.
    bool waitForConnection(const std::string& port, std::chrono::milliseconds timeout) override;


    bool waitForMessages(std::size_t count, std::chrono::milliseconds timeout) override;
    // Until two more process cycles have run.
    bool waitForQuiet(std::chrono::milliseconds timeout) override;
    // Holds up the next process cycle for `duration`, as a client that is
    // slow to answer does (a DAW loading a large plug-in), so that what
    // others send meanwhile waits for the cycle after; a synchronous server
    // waits for it, so the whole graph stalls as long.
    void holdNextCycle(std::chrono::milliseconds duration);
    // Until the hold has begun.
    bool waitUntilHolding(std::chrono::milliseconds timeout);

    // A recorded cycle as its MIDI messages are stamped: JACK's clock when
    // the process callback began it, and its first frame.
    struct Cycle {
        jack_time_t arrivalMicroseconds = 0;
        jack_nframes_t firstFrame = 0;
    };
    // What an audio input port heard, from the frame on JACK's clock of its
    // first sample, in the same cycles as the MIDI messages, and those
    // cycles, oldest first.
    struct AudioRecording {
        jack_nframes_t firstFrame = 0;
        std::vector<float> samples;
        std::vector<Cycle> cycles;
    };
    static constexpr std::size_t maxAudioPorts = 2;
    bool addAudioInput(const std::string& port);
    // Records every audio input from the next cycle on, for `frames`
    // frames. Not while a recording runs.
    void recordAudio(std::size_t frames);
    // Until the recording has all its frames; then what one port heard.
    bool waitForRecording(std::chrono::milliseconds timeout) const;
    AudioRecording recording(const std::string& port) const;

private:
    // Fixed-size, so the process callback copies without allocating; TAVRO
    // sends nothing longer than three bytes.
    struct Record {
        jack_time_t time;
        jack_nframes_t cycleFrame;
        jack_nframes_t frame;
        std::uint8_t slot;
        std::uint8_t size;
        std::array<std::uint8_t, 6> bytes;
    };

    static int process(jack_nframes_t frames, void* self);
    void forgetProperties(const jack_port_t* port);
    int slotOf(const std::string& port) const;
    jack_port_t* portNamed(const std::string& port) const;
    void collect() override;
    bool waitForCycles(std::uint64_t count, std::chrono::milliseconds timeout) const;

    jack_client_t* client_ = nullptr;
    std::array<std::atomic<jack_port_t*>, maxPorts> ports_{};
    std::array<std::string, maxPorts> names_;
    jack_ringbuffer_t* received_;
    std::atomic<std::uint64_t> cycles_{0};
    std::atomic<std::int64_t> holdMicroseconds_{0};
    std::atomic<bool> holding_{false};
    std::array<std::atomic<jack_port_t*>, maxAudioPorts> audioPorts_{};
    std::array<std::string, maxAudioPorts> audioNames_;
    // Sized before the recording starts, so the process callback only
    // copies.
    std::array<std::vector<float>, maxAudioPorts> audio_;
    std::vector<Cycle> audioCycles_;
    std::size_t recordedCycles_ = 0;
    std::atomic<bool> recording_{false};
    std::atomic<std::size_t> recorded_{0};
    void recordCycle(jack_nframes_t frames, const Cycle& cycle);
};
