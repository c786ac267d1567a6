#pragma once

#include "MidiTestPeer.h"

#include <alsa/asoundlib.h>

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// An ALSA sequencer client of the test that plays the other program: its
// input ports are writable and subscribable, as a synth's are.
class AlsaTestPeer final : public MidiTestPeer {
public:
    explicit AlsaTestPeer(const std::string& clientName);
    ~AlsaTestPeer() override;
    AlsaTestPeer(const AlsaTestPeer&) = delete;
    AlsaTestPeer& operator=(const AlsaTestPeer&) = delete;

    bool isOpen() const override { return sequencer_ != nullptr; }
    std::string fullName(const std::string& port) const override;

    bool addInput(const std::string& port) override;
    void removeInput(const std::string& port) override;
    // Subscribes one of our ports to the port of another client that the
    // sequencer names `sourcePort` ("client:port").
    bool connectFrom(const std::string& sourcePort, const std::string& port,
                     std::chrono::milliseconds timeout) override;
    // The sequencer delivers at once, to subscribers and to ports addressed
    // directly alike: there is nothing to wait for once the port is there.
    bool waitForConnection(const std::string& port, std::chrono::milliseconds timeout) override;

    bool waitForMessages(std::size_t count, std::chrono::milliseconds timeout) override;
    // A message sent without a queue is in our input before the sender's
    // call returns; one sent on a queue has arrived, or been taken back,
    // once the queues of the clients we subscribed to hold nothing more.
    bool waitForQuiet(std::chrono::milliseconds timeout) override;

private:
    std::optional<snd_seq_addr_t> addressOf(const std::string& fullName) const;
    std::optional<int> portNumber(const std::string& port) const;
    void collect() override;
    bool waitForInput(std::chrono::milliseconds timeout) const;
    bool sendersQueuesHoldEvents() const;

    snd_seq_t* sequencer_ = nullptr;
    snd_midi_event_t* decoder_ = nullptr;
    // Our ports by number, with the names the tests gave them.
    std::map<int, std::string> ports_;
    // The clients of the ports we subscribed to.
    std::set<int> senders_;
};
