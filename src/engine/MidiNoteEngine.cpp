#include "engine/MidiNoteEngine.h"

#include "engine/KeyIdentifier.h"
#include "engine/SmoothVoicing.h"

#include <algorithm>

namespace {

// The entry of a key in the active-notes list, const or not.
template <typename Entries>
auto findEntry(Entries& entries, const std::string& key)
{
    return std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.first == key; });
}

} // namespace

MidiNoteEngine::MidiNoteEngine(const KeyboardLayout& layout, UniformDraw draw, Clock clock)
    : layout_(layout)
    , draw_(std::move(draw))
    , clock_(std::move(clock))
{
}

bool MidiNoteEngine::isMelodyKey(const KeyPosition& position, const ClavioState& state)
{
    return state.splitModeEnabled && position.rowIndex >= firstMelodyRowIndex;
}

bool MidiNoteEngine::isChordKey(const std::string& key, const ClavioState& state) const
{
    const auto* position = layout_.findLowercased(key);
    return position && !isMelodyKey(*position, state);
}

MidiNoteEngine::Notes MidiNoteEngine::notesAt(const KeyPosition& position, const ClavioState& state) const
{
    if (isMelodyKey(position, state)) {
        return {ScaleEngine::scaleStepNote(position, state, ScaleEngine::scale(state.scaleName), 0,
                                           state.melodyOctaveOffset)};
    }
    if (state.chordMode == ChordMode::off)
        return {ScaleEngine::scaleStepNote(position, state, ScaleEngine::scale(state.scaleName), 0, 0)};
    return ChordVoicing::chordNotes(position, state);
}

MidiNoteEngine::Notes MidiNoteEngine::notesForKey(std::string_view key, const ClavioState& state) const
{
    const auto* position = layout_.findLowercased(KeyIdentifier::lowercased(key));
    return position ? notesAt(*position, state) : Notes{};
}

const MidiNoteEngine::SoundingNotes* MidiNoteEngine::activeNotes(const std::string& key) const
{
    const auto it = findEntry(activeNotesByKey_, key);
    return it == activeNotesByKey_.end() ? nullptr : &it->second;
}

void MidiNoteEngine::storeActive(const std::string& key, Notes notes, int channel)
{
    SoundingNotes sounding{std::move(notes), channel};
    const auto it = findEntry(activeNotesByKey_, key);
    if (it == activeNotesByKey_.end())
        activeNotesByKey_.emplace_back(key, std::move(sounding));
    else
        it->second = std::move(sounding);
}

std::optional<MidiNoteEngine::SoundingNotes> MidiNoteEngine::removeActive(const std::string& key)
{
    const auto it = findEntry(activeNotesByKey_, key);
    if (it == activeNotesByKey_.end())
        return std::nullopt;
    SoundingNotes sounding = std::move(it->second);
    activeNotesByKey_.erase(it);
    return sounding;
}

void MidiNoteEngine::appendNoteOns(Events& events, const Notes& notes, const ClavioState& state, int channel,
                                   const std::string& key)
{
    for (const int note : notes)
        events.push_back({EventType::noteOn, note, ChordVoicing::humanizedVelocity(state, draw_), channel, key});
}

void MidiNoteEngine::appendNoteOffs(Events& events, const SoundingNotes& sounding, const std::string& key) const
{
    for (const int note : sounding.notes)
        events.push_back({EventType::noteOff, note, 0, sounding.channel, key});
}

void MidiNoteEngine::appendBassNoteOff(Events& events, const std::string& key)
{
    if (currentBassNote_) {
        events.push_back({EventType::noteOff, *currentBassNote_, 0, currentBassChannel_, key});
        currentBassNote_.reset();
    }
}

MidiNoteEngine::Events MidiNoteEngine::keyDown(std::string_view rawKey, const ClavioState& state)
{
    const std::string key = KeyIdentifier::lowercased(rawKey);
    const auto* position = layout_.findLowercased(key);
    if (!position)
        return {};
    Notes notes = notesAt(*position, state);
    if (notes.empty())
        return {};
    const bool active = activeNotes(key) != nullptr;
    Events events;
    if (isMelodyKey(*position, state)) {
        if (active)
            return {};
        const int channel = state.clampedMelodyChannel();
        appendNoteOns(events, notes, state, channel, key);
        storeActive(key, std::move(notes), channel);
        return events;
    }
    if (state.smartHoldMode)
        return smartHoldKeyDown(key, std::move(notes), state);
    if (active)
        return state.holdMode ? keyUp(key, state) : Events{};
    notes = playedChord(std::move(notes), state);
    appendNoteOns(events, notes, state, state.clampedChannel(), key);
    storeActive(key, std::move(notes), state.clampedChannel());
    appendBassNoteRefresh(events, state, key, nullptr);
    return events;
}

MidiNoteEngine::Events MidiNoteEngine::smartHoldKeyDown(const std::string& key, Notes notes,
                                                        const ClavioState& state)
{
    notes = playedChord(std::move(notes), state);
    Events events;
    if (const auto* stored = activeNotes(key)) {
        appendNoteOffs(events, *stored, key);
        appendBassNoteOff(events, key);
    } else if (smartPhysicalKeysDown_.empty()) {
        appendReleaseOfActiveChordNotes(events, state);
    }
    if (std::find(smartPhysicalKeysDown_.begin(), smartPhysicalKeysDown_.end(), key) == smartPhysicalKeysDown_.end())
        smartPhysicalKeysDown_.push_back(key);
    appendNoteOns(events, notes, state, state.clampedChannel(), key);
    storeActive(key, std::move(notes), state.clampedChannel());
    const Notes sourceNotes = smartInputNotes();
    appendBassNoteRefresh(events, state, key, &sourceNotes);
    return events;
}

MidiNoteEngine::Events MidiNoteEngine::keyUp(std::string_view rawKey, const ClavioState& state)
{
    const std::string key = KeyIdentifier::lowercased(rawKey);
    const auto* position = layout_.findLowercased(key);
    Events events;
    if (position && isMelodyKey(*position, state)) {
        if (const auto sounding = removeActive(key))
            appendNoteOffs(events, *sounding, key);
        return events;
    }
    if (state.smartHoldMode) {
        std::erase(smartPhysicalKeysDown_, key);
        return events;
    }
    const auto sounding = removeActive(key);
    if (!sounding)
        return events;
    appendNoteOffs(events, *sounding, key);
    if (!soundsChord(state)) {
        appendBassNoteRefresh(events, state, key, nullptr);
        noteSilenceBegins(state);
    }
    return events;
}

MidiNoteEngine::Notes MidiNoteEngine::playedChord(Notes home, const ClavioState& state)
{
    if (!state.smoothVoicing || state.chordMode == ChordMode::off)
        return home;
    const bool rested = silentSince_ && clock_() - *silentSince_ >= SmoothVoicing::idleReset;
    const bool leads = lastChord_ && lastChord_->state == state && !rested;
    Notes notes = leads ? SmoothVoicing::led(home, lastChord_->notes, state) : std::move(home);
    lastChord_ = LedChord{notes, state};
    silentSince_.reset();
    return notes;
}

bool MidiNoteEngine::soundsChord(const ClavioState& state) const
{
    return std::any_of(activeNotesByKey_.begin(), activeNotesByKey_.end(),
                       [&](const auto& entry) { return isChordKey(entry.first, state); });
}

void MidiNoteEngine::noteSilenceBegins(const ClavioState& state)
{
    if (state.smoothVoicing)
        silentSince_ = clock_();
}

void MidiNoteEngine::appendReleaseOfActiveChordNotes(Events& events, const ClavioState& state)
{
    std::erase_if(activeNotesByKey_, [&](const auto& entry) {
        if (!isChordKey(entry.first, state))
            return false;
        appendNoteOffs(events, entry.second, entry.first);
        return true;
    });
    smartPhysicalKeysDown_.clear();
    appendBassNoteOff(events, KeyIdentifier::none());
}

MidiNoteEngine::Notes MidiNoteEngine::smartInputNotes() const
{
    Notes notes;
    for (const auto& key : smartPhysicalKeysDown_) {
        if (const auto* stored = activeNotes(key))
            notes.insert(notes.end(), stored->notes.begin(), stored->notes.end());
    }
    std::sort(notes.begin(), notes.end());
    return notes;
}

MidiNoteEngine::Notes MidiNoteEngine::activeChordNotes(const ClavioState& state) const
{
    Notes notes;
    for (const auto& [key, stored] : activeNotesByKey_) {
        if (isChordKey(key, state))
            notes.insert(notes.end(), stored.notes.begin(), stored.notes.end());
    }
    std::sort(notes.begin(), notes.end());
    return notes;
}

void MidiNoteEngine::appendBassNoteRefresh(Events& events, const ClavioState& state, const std::string& key,
                                           const Notes* sourceNotes)
{
    const Notes notes = sourceNotes ? *sourceNotes : activeChordNotes(state);
    const int channel = state.clampedChannel();
    const std::int64_t limit = state.maxChordNotes;
    if (limit >= 1 && static_cast<std::int64_t>(notes.size()) >= std::min<std::int64_t>(limit, 16)) {
        appendBassNoteOff(events, key);
        return;
    }
    if (state.bassNoteEnabled) {
        if (const auto bass = ChordVoicing::bassNote(notes, state)) {
            if (currentBassNote_ == bass)
                return;
            appendBassNoteOff(events, key);
            currentBassNote_ = bass;
            currentBassChannel_ = channel;
            events.push_back({EventType::noteOn, *bass, ChordVoicing::humanizedVelocity(state, draw_), channel, key});
            return;
        }
    }
    if (notes.empty())
        appendBassNoteOff(events, key);
}

MidiNoteEngine::Events MidiNoteEngine::panic()
{
    Events events;
    for (const auto& [key, sounding] : activeNotesByKey_)
        appendNoteOffs(events, sounding, key);
    activeNotesByKey_.clear();
    smartPhysicalKeysDown_.clear();
    appendBassNoteOff(events, KeyIdentifier::none());
    lastChord_.reset();
    silentSince_.reset();
    return events;
}
