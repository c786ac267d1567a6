#pragma once

#include "engine/ScaleEngine.h"

#include <optional>
#include <string>
#include <vector>

namespace InversionName {

// The chord's name as the detector gives it, and where the lowest note that
// sounds is not the chord's root, a slash and that note's name: "Am/C". The
// bass note, a root below the chord, makes every chord a root position.
std::string displayName(const std::vector<int>& chordNotes, std::optional<int> bassNote,
                        const ScaleEngine::PitchNames& names);

} // namespace InversionName
