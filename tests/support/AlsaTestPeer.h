#pragma once

#include <alsa/asoundlib.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// An ALSA sequencer client of the test that plays the other program: it
// offers writable, subscribable ports and records, in order, the MIDI bytes
// that reach them.
class AlsaTestPeer {
public:
    struct Message {
        int port = -1;
        std::vector<std::uint8_t> bytes;

        bool operator==(const Message&) const = default;
    };

    explicit AlsaTestPeer(const std::string& clientName);
    ~AlsaTestPeer();
    AlsaTestPeer(const AlsaTestPeer&) = delete;
    AlsaTestPeer& operator=(const AlsaTestPeer&) = delete;

    bool isOpen() const { return sequencer_ != nullptr; }
    std::string clientName() const;

    // The new port's number, or a negative error.
    int addInput(const std::string& port);
    void removeInput(int port);
    // Subscribes one of our ports to a port of another client, found by the
    // names "client:port".
    bool subscribeTo(const std::string& clientName, const std::string& portName, int port);

    // Waits, bounded, for the next message.
    std::optional<Message> nextMessage(std::chrono::milliseconds timeout);

private:
    std::optional<snd_seq_addr_t> addressOf(const std::string& clientName, const std::string& portName) const;

    snd_seq_t* sequencer_ = nullptr;
    snd_midi_event_t* decoder_ = nullptr;
};
