#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <utility>

// The notes that the messages sent through one port leave sounding at its
// listeners, by channel and note, as the wire carries them: a note-on
// starts one, a note-off (or a note-on of velocity 0) ends it, All Notes Off
// and All Sound Off end every note of their channel.
class SoundingNotes {
public:
    // A channel (0 to 15) and a note (0 to 127).
    using Note = std::pair<std::uint8_t, std::uint8_t>;
    using Notes = std::set<Note>;

    void follow(std::span<const std::uint8_t> message);
    const Notes& notes() const { return notes_; }

private:
    Notes notes_;
};
