#pragma once

#include <QString>

#include <functional>
#include <string>
#include <vector>

// A General MIDI synth inside TAVRO, for a player who has none listening:
// it plays everything TAVRO sends, on the channels it sends it, whether or
// not a destination is chosen, and leaves the MIDI output as it is. Only a
// MIDI system that carries audio too has one (JACK). Main thread only.
class BuiltInSound {
public:
    struct Instrument {
        int bank = 0;
        int program = 0;
        std::string name;
        bool operator==(const Instrument&) const = default;
    };
    using Instruments = std::vector<Instrument>;
    // Why a soundfont does not play, in the user's words; empty when it
    // plays.
    using Problem = QString;
    // What a load came to: the soundfont's instruments, by bank and program,
    // or the problem.
    struct Loaded {
        Problem problem;
        Instruments instruments;
    };
    using LoadedNotice = std::function<void(const Loaded&)>;

    virtual ~BuiltInSound() = default;

    // Loads the soundfont on a thread of its own; from the cycle after it
    // has loaded, the sound plays with it. Until then, and for good when it
    // cannot be loaded, what played before goes on. `loaded` is told on
    // this thread, unless a later call came first.
    virtual void switchOn(const std::string& soundfontPath, LoadedNotice loaded) = 0;
    // Silent from the next cycle on; the soundfont is let go.
    virtual void switchOff() = 0;
    // 0 (silent) to 1 (as the soundfont has it).
    virtual void setVolume(double gain) = 0;
    // Every channel plays it, until a program change for the channel.
    virtual void selectInstrument(int bank, int program) = 0;
    // The instrument chosen is given up: every channel back to the program
    // it starts with, then to what program changes choose for it.
    virtual void followProgramChanges() = 0;
};
