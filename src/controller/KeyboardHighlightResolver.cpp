#include "controller/KeyboardHighlightResolver.h"

#include "engine/KeyIdentifier.h"
#include "engine/MidiNoteEngine.h"

#include <algorithm>
#include <cstdlib>

namespace {

ClavioState singleNoteState(ClavioState state)
{
    state.voicingComplexity = 0;
    state.maxChordNotes = 0;
    state.chordMode = ChordMode::off;
    state.bassNoteEnabled = false;
    return state;
}

std::optional<int> firstNoteOf(const MidiNoteEngine& engine, const std::string& key, const ClavioState& state)
{
    const auto notes = engine.notesForKey(key, state);
    if (notes.empty())
        return std::nullopt;
    return notes.front();
}

} // namespace

namespace KeyboardHighlightResolver {

SingleNoteMap::SingleNoteMap(const ClavioState& state, const KeyboardLayout& layout)
    : layout_(&layout)
{
    const ClavioState single = singleNoteState(state);
    const MidiNoteEngine engine(layout, UniformDraw{});
    for (const auto& row : layout.rows) {
        for (const auto& key : row.keys) {
            auto lower = KeyIdentifier::lowercased(key);
            if (const auto note = firstNoteOf(engine, lower, single))
                notes_.emplace_back(std::move(lower), *note);
        }
    }
}

std::optional<int> SingleNoteMap::firstNote(const std::string& key) const
{
    const auto lower = KeyIdentifier::lowercased(key);
    for (const auto& [mapped, note] : notes_) {
        if (mapped == lower)
            return note;
    }
    return std::nullopt;
}

std::optional<std::string> SingleNoteMap::visualKey(int note, const std::string& preferredSourceKey) const
{
    const auto source = KeyIdentifier::lowercased(preferredSourceKey);
    if (firstNote(source) == note)
        return source;
    KeyList exact;
    KeyList samePitchClass;
    const int pitchClass = ScaleEngine::pitchClass(note);
    for (const auto& [key, keyNote] : notes_) {
        if (keyNote == note)
            exact.push_back(key);
        else if (ScaleEngine::pitchClass(keyNote) == pitchClass)
            samePitchClass.push_back(key);
    }
    if (auto nearest = nearestKey(exact, source, *layout_))
        return nearest;
    return nearestKey(samePitchClass, source, *layout_);
}

KeySet normalized(const KeySet& keys)
{
    KeySet lower;
    for (const auto& key : keys)
        lower.insert(KeyIdentifier::lowercased(key));
    return lower;
}

std::optional<std::string> nearestKey(const KeyList& candidates, const std::string& source,
                                      const KeyboardLayout& layout)
{
    if (candidates.empty())
        return std::nullopt;
    const auto from = layout.position(source);
    if (!from || candidates.size() == 1)
        return candidates.front();
    const auto distance = [&](const KeyPosition& to) {
        return 24 * std::abs(from->rowOctaveOffset - to.rowOctaveOffset) + std::abs(from->indexInRow - to.indexInRow);
    };
    const auto bestPosition = layout.position(candidates.front());
    if (!bestPosition)
        return candidates.front();
    std::size_t best = 0;
    auto bestDistance = distance(*bestPosition);
    for (std::size_t i = 1; i < candidates.size(); ++i) {
        const auto position = layout.position(candidates[i]);
        if (position && distance(*position) < bestDistance) {
            best = i;
            bestDistance = distance(*position);
        }
    }
    return candidates[best];
}

std::optional<std::string> visualKey(int midiNote, const std::string& preferredSourceKey, const ClavioState& state,
                                     const KeyboardLayout& layout)
{
    return SingleNoteMap(state, layout).visualKey(midiNote, preferredSourceKey);
}

KeyList orderedVoicingKeys(const std::string& sourceKey, const ClavioState& state, const KeyboardLayout& layout)
{
    return orderedVoicingKeys(sourceKey, state, SingleNoteMap(state, layout));
}

KeyList orderedVoicingKeys(const std::string& sourceKey, const ClavioState& state, const SingleNoteMap& singleNotes,
                           const SoundingNotesOf& sounding)
{
    const auto source = KeyIdentifier::lowercased(sourceKey);
    const auto notes =
        sounding ? sounding(source) : MidiNoteEngine(singleNotes.layout(), UniformDraw{}).notesForKey(source, state);
    KeyList keys;
    for (const int note : notes) {
        auto key = singleNotes.visualKey(note, source);
        if (key && std::find(keys.begin(), keys.end(), *key) == keys.end())
            keys.push_back(std::move(*key));
    }
    if (keys.empty())
        return {source};
    return keys;
}

bool isMelodyKey(const std::string& key, const ClavioState& state, const KeyboardLayout& layout)
{
    const auto position = layout.position(key);
    return position && MidiNoteEngine::isMelodyKey(*position, state);
}

KeySet highlightedKeys(const KeySet& activeKeys, const ClavioState& state, const KeyboardLayout& layout)
{
    if (state.chordMode == ChordMode::off || activeKeys.empty())
        return normalized(activeKeys);
    return highlightedKeys(activeKeys, state, SingleNoteMap(state, layout));
}

KeySet highlightedKeys(const KeySet& activeKeys, const ClavioState& state, const SingleNoteMap& singleNotes,
                       const SoundingNotesOf& sounding)
{
    KeySet lit = normalized(activeKeys);
    if (state.chordMode == ChordMode::off)
        return lit;
    for (const auto& key : activeKeys) {
        if (isMelodyKey(key, state, singleNotes.layout()))
            continue;
        for (auto& voicingKey : orderedVoicingKeys(key, state, singleNotes, sounding))
            lit.insert(std::move(voicingKey));
    }
    return lit;
}

} // namespace KeyboardHighlightResolver
