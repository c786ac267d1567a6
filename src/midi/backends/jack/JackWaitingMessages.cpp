#include "midi/backends/jack/JackWaitingMessages.h"

#include <jack/midiport.h>

#include <algorithm>

namespace {

// JACK's frame clock wraps around; what matters is how far apart two
// frames are, which the difference tells across the wrap.
std::int64_t framesFrom(jack_nframes_t from, jack_nframes_t to)
{
    return static_cast<std::int32_t>(to - from);
}

} // namespace

bool JackWaitingMessages::add(std::uint8_t port, std::span<const std::uint8_t> message, Id id,
                              jack_nframes_t dueFrame)
{
    if (count_ == capacity || message.empty() || message.size() > maxMessageBytes)
        return false;
    // After every message due at the same frame or earlier, so that notes
    // due together leave in the order they were sent.
    const auto end = slots_.begin() + static_cast<std::ptrdiff_t>(count_);
    const auto place = std::find_if(slots_.begin(), end, [&](const Waiting& waiting) {
        return framesFrom(waiting.dueFrame, dueFrame) < 0;
    });
    std::move_backward(place, end, end + 1);
    Waiting& slot = *place;
    slot = {id, dueFrame, port, static_cast<std::uint8_t>(message.size()), {}};
    std::copy(message.begin(), message.end(), slot.bytes.begin());
    ++count_;
    return true;
}

bool JackWaitingMessages::remove(Id id)
{
    const auto end = slots_.begin() + static_cast<std::ptrdiff_t>(count_);
    const auto found = std::find_if(slots_.begin(), end, [id](const Waiting& waiting) { return waiting.id == id; });
    if (found == end)
        return false;
    std::move(found + 1, end, found);
    --count_;
    return true;
}

void JackWaitingMessages::writeDue(const PortBuffers& buffers, jack_nframes_t cycleStart, jack_nframes_t frames)
{
    std::size_t written = 0;
    for (; written < count_; ++written) {
        const Waiting& waiting = slots_[written];
        const std::int64_t frame = std::max<std::int64_t>(framesFrom(cycleStart, waiting.dueFrame), 0);
        if (frame >= frames)
            break;
        void* const buffer = buffers[waiting.port];
        if (buffer == nullptr)
            continue;
        jack_midi_data_t* const slot =
            jack_midi_event_reserve(buffer, static_cast<jack_nframes_t>(frame), waiting.size);
        if (slot == nullptr)
            break;
        std::copy_n(waiting.bytes.begin(), waiting.size, slot);
    }
    removeFirst(written);
}

void JackWaitingMessages::removeFirst(std::size_t count)
{
    const auto end = slots_.begin() + static_cast<std::ptrdiff_t>(count_);
    std::move(slots_.begin() + static_cast<std::ptrdiff_t>(count), end, slots_.begin());
    count_ -= count;
}
