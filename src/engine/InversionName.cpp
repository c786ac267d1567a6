#include "engine/InversionName.h"

#include "engine/ChordDetector.h"

#include <algorithm>

namespace InversionName {

std::string displayName(const std::vector<int>& chordNotes, std::optional<int> bassNote,
                        const ScaleEngine::PitchNames& names)
{
    std::string name = ChordDetector::displayName(chordNotes, names);
    const auto chord = ChordDetector::detect(chordNotes);
    if (!chord || name == "Unknown")
        return name;
    int lowest = *std::min_element(chordNotes.begin(), chordNotes.end());
    if (bassNote)
        lowest = std::min(lowest, *bassNote);
    if (ScaleEngine::pitchClass(lowest) == chord->rootPitchClass)
        return name;
    return name + "/" + ScaleEngine::pitchName(lowest, names);
}

} // namespace InversionName
