#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A client of the test on a real MIDI system that plays the other program:
// it offers input ports and records, in order, every message they receive.
// The tests that hold for every backend talk to it through this, so one
// table of cases runs against each MIDI system.
class MidiTestPeer {
public:
    struct Message {
        std::string port;
        std::vector<std::uint8_t> bytes;
        // JACK's clock (jack_get_time) at the start of the receiving cycle;
        // 0 on a system without cycles.
        std::uint64_t arrivalMicroseconds = 0;
        // The frame it came at on JACK's frame clock, as the sender wrote
        // it into the cycle; 0 on a system without cycles.
        std::uint32_t frame = 0;
        // The receiving cycle's first frame, the one arrivalMicroseconds
        // stamps; 0 on a system without cycles.
        std::uint32_t cycleFrame = 0;

        // Tests compare what arrived where, never when.
        bool operator==(const Message& other) const { return port == other.port && bytes == other.bytes; }
    };

    virtual ~MidiTestPeer() = default;

    virtual bool isOpen() const = 0;
    // A port of ours as other clients, and TAVRO's destination list, name it.
    virtual std::string fullName(const std::string& port) const = 0;

    virtual bool addInput(const std::string& port) = 0;
    virtual void removeInput(const std::string& port) = 0;
    // Connects another client's output port, by its full name, to one of
    // ours, bounded: some systems show a new port to others a moment late.
    virtual bool connectFrom(const std::string& sourcePort, const std::string& port,
                             std::chrono::milliseconds timeout) = 0;
    // Waits, bounded, until what is sent to a port of ours reaches it.
    virtual bool waitForConnection(const std::string& port, std::chrono::milliseconds timeout) = 0;

    // Everything received so far, oldest first.
    const std::vector<Message>& messages()
    {
        collect();
        return messages_;
    }
    void clear()
    {
        collect();
        messages_.clear();
    }
    // Waits, bounded, until at least `count` messages have arrived.
    virtual bool waitForMessages(std::size_t count, std::chrono::milliseconds timeout) = 0;
    // Waits, bounded, until anything sent before the call has arrived or
    // never will.
    virtual bool waitForQuiet(std::chrono::milliseconds timeout) = 0;

protected:
    // Takes in, with keep(), what has arrived since the last call.
    virtual void collect() = 0;
    void keep(Message message) { messages_.push_back(std::move(message)); }

private:
    std::vector<Message> messages_;
};
