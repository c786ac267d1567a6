#pragma once

#include <QString>

// The instrument names General MIDI gives the program numbers, which a
// General MIDI synth plays for a program change.
class GeneralMidiPrograms {
public:
    GeneralMidiPrograms() = delete;

    // The name of the program, 0..127; a number beyond reads as the nearer end.
    static QString name(int program);
};
