#pragma once

#include "midi/backends/jack/JackWaitingMessages.h"

#include <jack/ringbuffer.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// Carries MIDI messages from the main thread to JACK's process callback
// without a lock or an allocation on the way: one writer (the main thread),
// one reader (the process callback), in order. Each message is tagged with
// the port it leaves through, and leaves at the start of the next cycle or,
// sent later, a number of frames after that start, at its own frame of
// whichever cycle holds it; until then it waits on the process callback's
// side, where a cancel can still take it back.
class JackMessageRing {
public:
    enum class Port : std::uint8_t { output, virtualSource };
    static constexpr std::size_t portCount = 2;
    using PortBuffers = JackWaitingMessages::PortBuffers;
    using Id = JackWaitingMessages::Id;
    static_assert(std::tuple_size_v<PortBuffers> == portCount);

    JackMessageRing();
    ~JackMessageRing();
    JackMessageRing(const JackMessageRing&) = delete;
    JackMessageRing& operator=(const JackMessageRing&) = delete;

    // Only while no process callback runs: also forgets what waits.
    void clear();
    // Main thread: whether the process callback has taken every message.
    bool isEmpty() const;
    // Main thread: whether the message is queued. A full ring drops it
    // rather than wait, as it drops an empty or oversized one.
    bool push(Port port, std::span<const std::uint8_t> message);
    // The same for a message due `delayFrames` after the start of the cycle
    // that takes it from the ring, which is where the messages pushed just
    // before it leave.
    bool pushLater(Port port, std::span<const std::uint8_t> message, Id id, std::uint32_t delayFrames);
    // Takes back the message sent later as `id` while it waits; when it has
    // left already, `instead` (if any) leaves as a message pushed now does.
    bool pushCancel(Port port, Id id, std::span<const std::uint8_t> instead);
    // Takes back every message that waits.
    bool pushCancelAll();
    // Process callback, for the cycle of `frames` frames that starts at
    // `cycleStart` on JACK's frame clock. Moves whole messages into the
    // ports' MIDI buffers: those pushed now at the cycle's start, those
    // that wait at their frame; a null buffer swallows its messages. What a
    // full buffer cannot take waits for the next cycle.
    void drainInto(const PortBuffers& buffers, jack_nframes_t cycleStart, jack_nframes_t frames);

private:
    enum class Kind : std::uint8_t { now, later, cancel, cancelAll };
    struct Header {
        Kind kind;
        std::uint8_t port;
        std::uint8_t size;
        std::uint32_t delayFrames;
        Id id;
    };

    bool pushRecord(const Header& header, std::span<const std::uint8_t> message);
    // Whether the record was taken; false when the ports' buffers are full.
    bool take(const Header& header, const PortBuffers& buffers, jack_nframes_t cycleStart);
    bool readInto(const Header& header, void* buffer);

    jack_ringbuffer_t* ring_;
    JackWaitingMessages waiting_;
};
