#include "midi/MidiStrumPlanner.h"

#include "engine/KeyIdentifier.h"
#include "engine/PerformanceThresholds.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <unordered_map>

namespace {

struct KeyStrum {
    std::vector<int> notes;
    std::optional<int> bassNote;
    int strumCount = 0;
    int nextIndex = 0;
};

using KeyStrums = std::unordered_map<std::string, KeyStrum>;

KeyStrums groupNoteOnsByKey(const std::vector<NoteEvent>& events)
{
    KeyStrums keys;
    for (const auto& event : events) {
        if (event.type == EventType::noteOn)
            keys[event.sourceKey].notes.push_back(event.note);
    }
    return keys;
}

// A note an octave or more below the rest of the chord is its bass note,
// which sounds at once with the first note instead of taking a strum step.
void findBassNote(KeyStrum& key)
{
    std::sort(key.notes.begin(), key.notes.end());
    const auto count = static_cast<int>(key.notes.size());
    if (count >= 2 && static_cast<std::int64_t>(key.notes[1]) - key.notes[0] >= 12) {
        key.bassNote = key.notes[0];
        key.strumCount = count - 1;
    } else {
        key.strumCount = count;
    }
}

int noteOnDelay(const NoteEvent& noteOn, KeyStrum& key, std::int64_t strum)
{
    if (key.bassNote == noteOn.note)
        return 0;
    const int index = key.nextIndex++;
    const int position = strum >= 0 ? index : (key.strumCount - 1) - index;
    if (position < 1 || noteOn.sourceKey == KeyIdentifier::none())
        return 0;
    return static_cast<int>(std::abs(strum)) * position;
}

} // namespace

namespace MidiStrumPlanner {

std::vector<PlannedMidiEvent> plan(const std::vector<NoteEvent>& events, std::int64_t strumMilliseconds)
{
    const std::int64_t strum = std::clamp(strumMilliseconds, -StrumBounds::maximumStepMilliseconds, StrumBounds::maximumStepMilliseconds);
    KeyStrums keys = groupNoteOnsByKey(events);
    for (auto& entry : keys)
        findBassNote(entry.second);

    std::vector<PlannedMidiEvent> planned;
    planned.reserve(events.size());
    for (const auto& event : events) {
        const int delay = event.type == EventType::noteOn ? noteOnDelay(event, keys[event.sourceKey], strum) : 0;
        planned.push_back({event, delay});
    }
    return planned;
}

} // namespace MidiStrumPlanner
