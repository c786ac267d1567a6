#pragma once

#include "engine/ChordMode.h"
#include "engine/KeyboardLayoutKind.h"
#include "engine/PerformanceThresholds.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Every playing parameter in one plain record. Values are stored as given and
// bounded where they are used.
struct ClavioState {
    std::int64_t rootSemitone = 0;
    std::string scaleName = "Chromatic";
    std::int64_t baseMidiC = 60;
    std::int64_t globalOctaveOffset = 0;
    std::int64_t velocity = 100;
    std::int64_t humanizeVelocity = 7;
    std::int64_t strumMilliseconds = 0;
    std::int64_t voicingComplexity = 0;
    std::int64_t maxChordNotes = 8;
    std::int64_t midiChannel = 1;
    ChordMode chordMode = ChordMode::off;
    bool holdMode = false;
    bool smartHoldMode = false;
    bool bassNoteEnabled = false;
    std::int64_t bassOctaveDown = 1;
    bool splitModeEnabled = false;
    std::int64_t melodyOctaveOffset = 0;
    KeyboardLayoutKind keyboardLayout = KeyboardLayoutKind::qwertz;
    // The melody half's channel in split mode; 0, or any value beyond the
    // channels, plays it on `midiChannel`.
    std::int64_t melodyChannel = 0;
    // The program sent on the chord channel when it changes, 0..127.
    std::int64_t program = 0;
    // Smooth: each chord voice-led from the one before, around this note.
    bool smoothVoicing = false;
    std::int64_t smoothCenter = SmoothCenterBounds::standard;
    // The chord name tells an inversion's lowest note ("Am/C").
    bool showInversions = false;

    bool operator==(const ClavioState&) const = default;

    // The channel every event of these settings carries, 1..16.
    int clampedChannel() const;
    // The channel of the melody half's events, 1..16.
    int clampedMelodyChannel() const;
    // The channels the keys play on: the chord channel, and in split mode
    // the melody channel where that is another.
    std::vector<int> playingChannels() const;
};

// The JSON form of the record, shared with presets and preset files.
namespace ClavioStateCoding {

struct DecodeResult {
    std::optional<ClavioState> state;
    // Names the offending member when decoding failed.
    std::string error;
};

nlohmann::json encode(const ClavioState& state);
// Absent or null members take their defaults; a member of the wrong type or
// an unknown enumeration text fails the whole decode.
DecodeResult decode(const nlohmann::json& object);

} // namespace ClavioStateCoding
