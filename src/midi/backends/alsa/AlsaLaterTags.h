#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

// The events sent later that may still wait on the sequencer's queue, each
// under a tag none of the others waiting has: the sequencer takes back a
// queued event by its tag, and a tag is one byte. A tag whose event is due
// already is given again only after every other tag has been, so that an
// event the sequencer's timer has not quite dispatched yet is never
// mistaken for a new one. Nothing here allocates.
class AlsaLaterTags {
public:
    using Id = std::uint64_t;
    using Tag = std::uint8_t;
    using Time = std::chrono::nanoseconds;
    static constexpr std::size_t capacity = 256;

    struct Waiting {
        Tag tag = 0;
        Time due{};
    };

    // A tag for the event `id`, due at `due` on the queue's clock, which
    // reads `now`; none while `capacity` events wait.
    std::optional<Tag> add(Id id, Time due, Time now);
    // Forgets the event `id`, if it was added and not cleared since.
    std::optional<Waiting> take(Id id);
    void clear() { slots_ = {}; }

private:
    struct Slot {
        bool used = false;
        Id id = 0;
        Time due{};
    };

    std::array<Slot, capacity> slots_{};
    std::size_t next_ = 0;
};
