#pragma once

#include "engine/ClavioState.h"
#include "engine/KeyboardLayout.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Maps sounding notes to the keys that stand for them on the on-screen
// keyboard, so a one-key chord also lights the keys of its chord tones.
namespace KeyboardHighlightResolver {

using KeySet = std::set<std::string>;
using KeyList = std::vector<std::string>;
// The notes a key sounds now, in the order it played them: what Smooth
// voicing chose and Max Notes left. None takes the notes the key's chord has
// under the settings.
using SoundingNotesOf = std::function<std::vector<int>(const std::string& key)>;

// The first note every key of a layout plays as a single note under some
// settings, in row order. It depends on the settings only, so a caller that
// looks up many notes builds it once instead of walking the whole keyboard
// through the note engine for every chord tone.
class SingleNoteMap {
public:
    SingleNoteMap(const ClavioState& state, const KeyboardLayout& layout);

    const KeyboardLayout& layout() const { return *layout_; }
    std::optional<int> firstNote(const std::string& key) const;
    std::optional<std::string> visualKey(int midiNote, const std::string& preferredSourceKey) const;

private:
    const KeyboardLayout* layout_;
    std::vector<std::pair<std::string, int>> notes_;
};

KeySet normalized(const KeySet& keys);
// One row counts as 24 columns; ties keep the earlier candidate.
std::optional<std::string> nearestKey(const KeyList& candidates, const std::string& source,
                                      const KeyboardLayout& layout);
std::optional<std::string> visualKey(int midiNote, const std::string& preferredSourceKey, const ClavioState& state,
                                     const KeyboardLayout& layout);
// The keys of the chord a key plays, in the order a strum sounds them.
KeyList orderedVoicingKeys(const std::string& sourceKey, const ClavioState& state, const KeyboardLayout& layout);
KeySet highlightedKeys(const KeySet& activeKeys, const ClavioState& state, const KeyboardLayout& layout);
// The same with a map built for `state`, and for the notes that sound.
KeyList orderedVoicingKeys(const std::string& sourceKey, const ClavioState& state, const SingleNoteMap& singleNotes,
                           const SoundingNotesOf& sounding = {});
KeySet highlightedKeys(const KeySet& activeKeys, const ClavioState& state, const SingleNoteMap& singleNotes,
                       const SoundingNotesOf& sounding = {});

bool isMelodyKey(const std::string& key, const ClavioState& state, const KeyboardLayout& layout);

} // namespace KeyboardHighlightResolver
