#include "midi/backends/jack/JackMessageRing.h"

#include <jack/midiport.h>

#include <algorithm>
#include <limits>

namespace {

constexpr std::size_t maxMessageBytes = std::numeric_limits<std::uint8_t>::max();

// Bursts come from one key or one button: a panic sweep of 32 messages, or
// sixteen held chords of up to sixteen notes released and struck again, all
// of them three-byte messages sent within one period. Four times that
// leaves room for a burst that meets an earlier one still in the ring.
constexpr std::size_t burstMessages = 32 + 16 * 16 * 2;
constexpr std::size_t ringBytes = 65536;

} // namespace

JackMessageRing::JackMessageRing() : ring_(jack_ringbuffer_create(ringBytes))
{
    static_assert(ringBytes >= 4 * burstMessages * (sizeof(Header) + 3));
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
    waiting_.clear();
}

bool JackMessageRing::isEmpty() const
{
    return jack_ringbuffer_read_space(ring_) == 0;
}

bool JackMessageRing::push(Port port, std::span<const std::uint8_t> message)
{
    if (message.empty())
        return false;
    return pushRecord({Kind::now, static_cast<std::uint8_t>(port), 0, 0, 0}, message);
}

bool JackMessageRing::pushLater(Port port, std::span<const std::uint8_t> message, Id id, std::uint32_t delayFrames)
{
    if (message.empty() || message.size() > JackWaitingMessages::maxMessageBytes)
        return false;
    return pushRecord({Kind::later, static_cast<std::uint8_t>(port), 0, delayFrames, id}, message);
}

bool JackMessageRing::pushCancel(Port port, Id id, std::span<const std::uint8_t> instead)
{
    return pushRecord({Kind::cancel, static_cast<std::uint8_t>(port), 0, 0, id}, instead);
}

bool JackMessageRing::pushCancelAll()
{
    return pushRecord({Kind::cancelAll, 0, 0, 0, 0}, {});
}

bool JackMessageRing::pushRecord(const Header& header, std::span<const std::uint8_t> message)
{
    if (message.size() > maxMessageBytes)
        return false;
    std::array<char, sizeof(Header) + maxMessageBytes> record{};
    Header sized = header;
    sized.size = static_cast<std::uint8_t>(message.size());
    std::copy_n(reinterpret_cast<const char*>(&sized), sizeof sized, record.begin());
    std::copy(message.begin(), message.end(), record.begin() + sizeof sized);
    const std::size_t length = sizeof sized + message.size();
    if (jack_ringbuffer_write_space(ring_) < length)
        return false;
    jack_ringbuffer_write(ring_, record.data(), length);
    return true;
}

void JackMessageRing::drainInto(const PortBuffers& buffers, jack_nframes_t cycleStart, jack_nframes_t frames)
{
    Header header{};
    while (jack_ringbuffer_peek(ring_, reinterpret_cast<char*>(&header), sizeof header) == sizeof header) {
        // A record split by the ring's end becomes readable in two steps.
        if (jack_ringbuffer_read_space(ring_) < sizeof header + header.size || !take(header, buffers, cycleStart))
            break;
    }
    waiting_.writeDue(buffers, cycleStart, frames);
}

bool JackMessageRing::take(const Header& header, const PortBuffers& buffers, jack_nframes_t cycleStart)
{
    switch (header.kind) {
    case Kind::now:
        return readInto(header, buffers[header.port]);
    case Kind::later: {
        std::array<std::uint8_t, JackWaitingMessages::maxMessageBytes> bytes{};
        jack_ringbuffer_read_advance(ring_, sizeof header);
        jack_ringbuffer_read(ring_, reinterpret_cast<char*>(bytes.data()), header.size);
        // With every slot taken the message is lost, as one a full ring
        // refuses.
        waiting_.add(header.port, std::span(bytes.data(), header.size), header.id, cycleStart + header.delayFrames);
        return true;
    }
    case Kind::cancel:
        if (waiting_.remove(header.id) || header.size == 0) {
            jack_ringbuffer_read_advance(ring_, sizeof header + header.size);
            return true;
        }
        return readInto(header, buffers[header.port]);
    case Kind::cancelAll:
        waiting_.clear();
        jack_ringbuffer_read_advance(ring_, sizeof header + header.size);
        return true;
    }
    return false;
}

// At the cycle's first frame.
bool JackMessageRing::readInto(const Header& header, void* buffer)
{
    jack_midi_data_t* slot = nullptr;
    if (buffer != nullptr) {
        slot = jack_midi_event_reserve(buffer, 0, header.size);
        if (slot == nullptr)
            return false;
    }
    jack_ringbuffer_read_advance(ring_, sizeof header);
    if (slot != nullptr)
        jack_ringbuffer_read(ring_, reinterpret_cast<char*>(slot), header.size);
    else
        jack_ringbuffer_read_advance(ring_, header.size);
    return true;
}
