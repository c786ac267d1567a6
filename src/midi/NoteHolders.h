#pragma once

#include "engine/NoteEvent.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// Who holds each note TAVRO sounds, by channel and note as the wire carries
// them, between the note engine's event lists and the MIDI output. Keys that
// share a note (two latched chords, a bass note doubling a chord tone) each
// hold it: a note-on of a note that sounds already strikes it again (a
// note-off, then the note-on, so every synth hears a new attack), and only
// the last holder's release sends its note-off. With a limit, a note-on that
// would sound one note too many first ends the oldest sounding note.
class NoteHolders {
public:
    using Events = std::vector<NoteEvent>;
    // A channel (1 to 16) and a note (0 to 127).
    using Note = std::pair<int, int>;

    struct Limit {
        // Notes sounding at once; below 1 there is no limit.
        std::int64_t maxNotes = 0;
        // The note under the chord, which the limit ends last.
        std::optional<Note> bassNote;
    };

    // The messages that carry `events` to the wire, in their order. Every
    // note-off this layer sends names the note-on that last struck its note,
    // so the output can cancel that one if it still waits for its strum step.
    Events apply(const Events& events, const Limit& limit);
    // After a sweep or a panic nothing sounds and nobody holds anything.
    void clear();

    bool sounds(int channel, int note) const;
    std::size_t soundingCount() const;

private:
    struct Voice {
        int holders = 0;
        bool sounding = false;
        NoteEvent lastStrike;
        std::uint64_t struckAt = 0;
    };
    using Voices = std::map<Note, Voice>;

    void release(Events& out, const NoteEvent& event);
    void strike(Events& out, const NoteEvent& event, Events::const_iterator rest, Events::const_iterator listEnd,
                const Limit& limit);
    void makeRoom(Events& out, Events::const_iterator rest, Events::const_iterator listEnd, const Limit& limit);
    Voices::iterator voiceToEnd(Events::const_iterator rest, Events::const_iterator listEnd, const Limit& limit);
    static void silence(Events& out, Voice& voice);

    Voices voices_;
    std::uint64_t strikes_ = 0;
};
