#include "midi/backends/alsa/AlsaLaterTags.h"

std::optional<AlsaLaterTags::Tag> AlsaLaterTags::add(Id id, Time due, Time now)
{
    for (std::size_t step = 0; step < capacity; ++step) {
        const std::size_t tag = (next_ + step) % capacity;
        Slot& slot = slots_[tag];
        if (slot.used && slot.due > now)
            continue;
        slot = {true, id, due};
        next_ = (tag + 1) % capacity;
        return static_cast<Tag>(tag);
    }
    return std::nullopt;
}

std::optional<AlsaLaterTags::Waiting> AlsaLaterTags::take(Id id)
{
    for (std::size_t tag = 0; tag < capacity; ++tag) {
        Slot& slot = slots_[tag];
        if (slot.used && slot.id == id) {
            slot.used = false;
            return Waiting{static_cast<Tag>(tag), slot.due};
        }
    }
    return std::nullopt;
}
