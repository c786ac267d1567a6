#pragma once

#include <jack/ringbuffer.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// Carries MIDI messages from the main thread to JACK's process callback
// without a lock or an allocation on the way: one writer (the main thread),
// one reader (the process callback), in order. Each message is tagged with
// the port it leaves through.
class JackMessageRing {
public:
    enum class Port : std::uint8_t { output, virtualSource };
    static constexpr std::size_t portCount = 2;
    using PortBuffers = std::array<void*, portCount>;

    JackMessageRing();
    ~JackMessageRing();
    JackMessageRing(const JackMessageRing&) = delete;
    JackMessageRing& operator=(const JackMessageRing&) = delete;

    // Only while no process callback runs.
    void clear();
    // Main thread: whether the process callback has taken every message.
    bool isEmpty() const;
    // Main thread: whether the message is queued. A full ring drops it
    // rather than wait, as it drops an empty or oversized one.
    bool push(Port port, std::span<const std::uint8_t> message);
    // Process callback. Moves whole messages into the ports' MIDI buffers
    // at the start of the cycle; a null buffer swallows its messages. What
    // a full buffer cannot take waits for the next cycle.
    void drainInto(const PortBuffers& buffers);

private:
    jack_ringbuffer_t* ring_;
};
