#pragma once

#include <algorithm>
#include <vector>

// Notes in ascending order, each once: the form chords are voiced, named and
// sent in.
inline std::vector<int> sortedDistinct(std::vector<int> notes)
{
    std::sort(notes.begin(), notes.end());
    notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
    return notes;
}
