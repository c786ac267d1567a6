#include "midi/backends/jack/JackMessageRing.h"

#include <jack/midiport.h>

#include <algorithm>
#include <limits>

namespace {

struct Header {
    std::uint8_t port;
    std::uint8_t size;
};

constexpr std::size_t maxMessageBytes = std::numeric_limits<std::uint8_t>::max();

// Bursts come from one key or one button: a panic sweep of 32 messages, or
// sixteen held chords of up to sixteen notes released and struck again, all
// of them three-byte messages sent within one period. Four times that
// leaves room for a burst that meets an earlier one still in the ring.
constexpr std::size_t burstMessages = 32 + 16 * 16 * 2;
constexpr std::size_t ringBytes = 16384;
static_assert(ringBytes >= 4 * burstMessages * (sizeof(Header) + 3));

} // namespace

JackMessageRing::JackMessageRing() : ring_(jack_ringbuffer_create(ringBytes))
{
    // Keeps the process callback free of page faults.
    jack_ringbuffer_mlock(ring_);
}

JackMessageRing::~JackMessageRing()
{
    jack_ringbuffer_free(ring_);
}

void JackMessageRing::clear()
{
    jack_ringbuffer_reset(ring_);
}

bool JackMessageRing::isEmpty() const
{
    return jack_ringbuffer_read_space(ring_) == 0;
}

bool JackMessageRing::push(Port port, std::span<const std::uint8_t> message)
{
    if (message.empty() || message.size() > maxMessageBytes)
        return false;
    std::array<char, sizeof(Header) + maxMessageBytes> record{};
    const Header header{static_cast<std::uint8_t>(port), static_cast<std::uint8_t>(message.size())};
    std::copy_n(reinterpret_cast<const char*>(&header), sizeof header, record.begin());
    std::copy(message.begin(), message.end(), record.begin() + sizeof header);
    const std::size_t length = sizeof header + message.size();
    if (jack_ringbuffer_write_space(ring_) < length)
        return false;
    jack_ringbuffer_write(ring_, record.data(), length);
    return true;
}

void JackMessageRing::drainInto(const PortBuffers& buffers)
{
    Header header{};
    while (jack_ringbuffer_peek(ring_, reinterpret_cast<char*>(&header), sizeof header) == sizeof header) {
        // A record split by the ring's end becomes readable in two steps.
        if (jack_ringbuffer_read_space(ring_) < sizeof header + header.size)
            return;
        void* const buffer = buffers[header.port];
        jack_midi_data_t* slot = nullptr;
        if (buffer != nullptr) {
            slot = jack_midi_event_reserve(buffer, 0, header.size);
            if (slot == nullptr)
                return;
        }
        jack_ringbuffer_read_advance(ring_, sizeof header);
        if (slot != nullptr)
            jack_ringbuffer_read(ring_, reinterpret_cast<char*>(slot), header.size);
        else
            jack_ringbuffer_read_advance(ring_, header.size);
    }
}
