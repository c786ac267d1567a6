#include "KeyboardHighlightResolver.h"

#include "KeyIdentifier.h"
#include "MidiNoteEngine.h"

#include <algorithm>
#include <cstdlib>

namespace {

using KeyboardHighlightResolver::KeyList;

// The first note every key of the layout plays as a single note, in row
// order. Worked out once per lookup so a chord's tones do not each walk the
// whole keyboard through the engine again.
class SingleNoteMap {
public:
    SingleNoteMap(const ClavioState& state, const KeyboardLayout& layout)
        : state_(singleNoteState(state))
        , engine_(layout, UniformDraw{})
    {
        for (const auto& row : layout.rows) {
            for (const auto& key : row.keys) {
                const auto lower = KeyIdentifier::lowercased(key);
                if (const auto note = firstNote(lower))
                    notes_.push_back({lower, *note});
            }
        }
    }

    std::optional<int> firstNote(const std::string& key) const
    {
        const auto notes = engine_.notesForKey(key, state_);
        if (notes.empty())
            return std::nullopt;
        return notes.front();
    }

    std::optional<std::string> visualKey(int note, const std::string& preferredSourceKey,
                                         const KeyboardLayout& layout) const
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
        if (auto nearest = KeyboardHighlightResolver::nearestKey(exact, source, layout))
            return nearest;
        return KeyboardHighlightResolver::nearestKey(samePitchClass, source, layout);
    }

private:
    static ClavioState singleNoteState(ClavioState state)
    {
        state.voicingComplexity = 0;
        state.maxChordNotes = 0;
        state.chordMode = ChordMode::off;
        state.bassNoteEnabled = false;
        return state;
    }

    ClavioState state_;
    MidiNoteEngine engine_;
    std::vector<std::pair<std::string, int>> notes_;
};

KeyList orderedVoicingKeys(const std::string& sourceKey, const ClavioState& state, const KeyboardLayout& layout,
                           const SingleNoteMap& singleNotes)
{
    const auto source = KeyIdentifier::lowercased(sourceKey);
    const MidiNoteEngine engine(layout, UniformDraw{});
    KeyList keys;
    for (const int note : engine.notesForKey(source, state)) {
        auto key = singleNotes.visualKey(note, source, layout);
        if (key && std::find(keys.begin(), keys.end(), *key) == keys.end())
            keys.push_back(std::move(*key));
    }
    if (keys.empty())
        return {source};
    return keys;
}

} // namespace

namespace KeyboardHighlightResolver {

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
    return SingleNoteMap(state, layout).visualKey(midiNote, preferredSourceKey, layout);
}

KeyList orderedVoicingKeys(const std::string& sourceKey, const ClavioState& state, const KeyboardLayout& layout)
{
    return ::orderedVoicingKeys(sourceKey, state, layout, SingleNoteMap(state, layout));
}

bool isMelodyKey(const std::string& key, const ClavioState& state, const KeyboardLayout& layout)
{
    if (!state.splitModeEnabled)
        return false;
    const auto position = layout.position(key);
    return position && position->rowIndex >= firstMelodyRowIndex;
}

KeySet highlightedKeys(const KeySet& activeKeys, const ClavioState& state, const KeyboardLayout& layout)
{
    KeySet lit = normalized(activeKeys);
    if (state.chordMode == ChordMode::off)
        return lit;
    const SingleNoteMap singleNotes(state, layout);
    for (const auto& key : activeKeys) {
        if (isMelodyKey(key, state, layout))
            continue;
        for (auto& voicingKey : ::orderedVoicingKeys(key, state, layout, singleNotes))
            lit.insert(std::move(voicingKey));
    }
    return lit;
}

} // namespace KeyboardHighlightResolver
