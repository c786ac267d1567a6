#pragma once

#include <jack/types.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// The messages the process callback holds until the frame they are due at
// (the later notes of a strum), in a fixed number of slots, ordered by that
// frame: nothing here allocates, locks or waits. Process callback only.
class JackWaitingMessages {
public:
    // Sixteen held chords of sixteen notes, struck twice before their last
    // notes are due.
    static constexpr std::size_t capacity = 16 * 16 * 2;
    static constexpr std::size_t maxMessageBytes = 3;
    using Id = std::uint64_t;
    using PortBuffers = std::array<void*, 2>;

    // False when every slot is taken or the message is too long: it is
    // dropped.
    bool add(std::uint8_t port, std::span<const std::uint8_t> message, Id id, jack_nframes_t dueFrame);
    // Whether the message was still waiting; it never leaves then.
    bool remove(Id id);
    void clear() { count_ = 0; }
    bool isEmpty() const { return count_ == 0; }
    // Writes what falls due in the cycle of `frames` frames that starts at
    // `cycleStart` at its frame (the cycle's first for what is overdue); a
    // null buffer swallows its messages. What a full buffer cannot take
    // waits for the next cycle.
    void writeDue(const PortBuffers& buffers, jack_nframes_t cycleStart, jack_nframes_t frames);

private:
    struct Waiting {
        Id id = 0;
        jack_nframes_t dueFrame = 0;
        std::uint8_t port = 0;
        std::uint8_t size = 0;
        std::array<std::uint8_t, maxMessageBytes> bytes{};
    };

    void removeFirst(std::size_t count);

    std::array<Waiting, capacity> slots_{};
    std::size_t count_ = 0;
};
