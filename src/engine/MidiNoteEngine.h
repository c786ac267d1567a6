#pragma once

#include "engine/ChordVoicing.h"
#include "engine/ClavioState.h"
#include "engine/KeyboardLayout.h"
#include "engine/NoteEvent.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Turns key presses and releases into note events, remembering what each key
// turned on, and on which channel, so that its release, a second press (Hold),
// the next chord (Smart Hold) or a panic turns exactly those notes off again,
// on the channel they sound on even when the channel has changed since.
// Under Smooth it also remembers the chord it played last, to lead the next
// one from it.
class MidiNoteEngine {
public:
    using Notes = std::vector<int>;
    using Events = std::vector<NoteEvent>;
    struct SoundingNotes {
        Notes notes;
        int channel = 1;
    };
    // Kept in insertion order so panic and Smart Hold releases are
    // reproducible; a keyboard has few enough keys for a linear search.
    using ActiveNotes = std::vector<std::pair<std::string, SoundingNotes>>;

    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // The clock tells how long no chord has sounded, for Smooth.
    explicit MidiNoteEngine(const KeyboardLayout& layout, UniformDraw draw = systemUniformDraw(),
                            Clock clock = std::chrono::steady_clock::now);

    Events keyDown(std::string_view key, const ClavioState& state);
    Events keyUp(std::string_view key, const ClavioState& state);
    Events panic();

    Notes activeChordNotes(const ClavioState& state) const;
    Notes notesForKey(std::string_view key, const ClavioState& state) const;

    // In split mode the two upper rows play single melody notes.
    static bool isMelodyKey(const KeyPosition& position, const ClavioState& state);

    const KeyboardLayout& layout() const { return layout_; }
    const ActiveNotes& activeNotesByKey() const { return activeNotesByKey_; }
    const std::vector<std::string>& smartPhysicalKeysDown() const { return smartPhysicalKeysDown_; }
    std::optional<int> currentBassNote() const { return currentBassNote_; }
    int currentBassChannel() const { return currentBassChannel_; }

private:
    bool isChordKey(const std::string& key, const ClavioState& state) const;
    Notes notesAt(const KeyPosition& position, const ClavioState& state) const;

    const SoundingNotes* activeNotes(const std::string& key) const;
    void storeActive(const std::string& key, Notes notes, int channel);
    std::optional<SoundingNotes> removeActive(const std::string& key);

    void appendNoteOns(Events& events, const Notes& notes, const ClavioState& state, int channel,
                       const std::string& key);
    void appendNoteOffs(Events& events, const SoundingNotes& sounding, const std::string& key) const;
    void appendReleaseOfActiveChordNotes(Events& events, const ClavioState& state);
    void appendBassNoteRefresh(Events& events, const ClavioState& state, const std::string& key,
                               const Notes* sourceNotes);
    void appendBassNoteOff(Events& events, const std::string& key);
    Notes smartInputNotes() const;

    Events smartHoldKeyDown(const std::string& key, Notes notes, const ClavioState& state);
    // The notes a chord key's press plays: under Smooth led from the last
    // chord, which they then become.
    Notes playedChord(Notes home, const ClavioState& state);
    bool soundsChord(const ClavioState& state) const;
    void noteSilenceBegins(const ClavioState& state);

    const KeyboardLayout& layout_;
    UniformDraw draw_;
    ActiveNotes activeNotesByKey_;
    std::vector<std::string> smartPhysicalKeysDown_;
    std::optional<int> currentBassNote_;
    int currentBassChannel_ = 1;

    // The chord a Smooth press played last and the settings it was played
    // with: another setting starts again from the key's own voicing.
    struct LedChord {
        Notes notes;
        ClavioState state;
    };
    Clock clock_;
    std::optional<LedChord> lastChord_;
    std::optional<std::chrono::steady_clock::time_point> silentSince_;
};
