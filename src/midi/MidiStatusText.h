#pragma once

#include "engine/NoteEvent.h"
#include "midi/MidiError.h"

#include <QString>

// What the output manager's status line says of a failure of the MIDI
// system, of a destination that went away and of the note just played, in
// the session's language.
class MidiStatusText {
public:
    static QString forError(const MidiError& error);
    static QString serverLost();
    static QString destinationAway();
    static QString forNote(const NoteEvent& event);
};
