#include "engine/ChordPatterns.h"

#include <initializer_list>

namespace {

IntervalSet intervals(std::initializer_list<int> list)
{
    IntervalSet set;
    for (const int interval : list)
        set.set(static_cast<std::size_t>(interval));
    return set;
}

} // namespace

namespace ChordDetector {

const std::vector<ChordPattern>& patterns()
{
    // The names a stack of the scale's thirds needs beyond the basic ones
    // come first: elevenths, thirteenths and the altered tensions a mode
    // brings (the flat ninth of Phrygian, the sharp eleventh of Lydian). Each
    // spells its tones outright, so it takes no added tones; an optional
    // fifth still belongs to its name.
    static const std::vector<ChordPattern> table{
        {intervals({0, 2, 4, 5, 10}), intervals({7}), "11", 132, false},
        {intervals({0, 2, 3, 5, 10}), intervals({7}), "m11", 131, false},
        {intervals({0, 2, 4, 9, 10}), intervals({7}), "13", 132, false},
        {intervals({0, 2, 3, 9, 10}), intervals({7}), "m13", 131, false},
        {intervals({0, 2, 4, 9, 11}), intervals({7}), "maj13", 131, false},
        {intervals({0, 2, 4, 6, 10}), intervals({7}), "9#11", 131, false},
        {intervals({0, 2, 4, 6, 11}), intervals({7}), "maj9#11", 130, false},
        {intervals({0, 2, 3, 6, 7, 10}), intervals({}), "m9#11", 129, false},
        {intervals({0, 1, 4, 5, 10}), intervals({7}), "11b9", 130, false},
        {intervals({0, 1, 3, 5, 10}), intervals({7}), "m11b9", 130, false},
        {intervals({0, 2, 3, 5, 6, 10}), intervals({}), "m11b5", 129, false},
        {intervals({0, 1, 3, 5, 6, 10}), intervals({}), "m11b5b9", 129, false},
        {intervals({0, 4, 6, 7, 11}), intervals({}), "maj7#11", 115, false},
        {intervals({0, 4, 6, 7, 10}), intervals({}), "7#11", 114, false},
        {intervals({0, 4, 7, 8, 10}), intervals({}), "7b13", 114, false},
        {intervals({0, 1, 4, 10}), intervals({7}), "7b9", 114, false},
        {intervals({0, 3, 4, 10}), intervals({7}), "7#9", 114, false},
        {intervals({0, 1, 3, 10}), intervals({7}), "m7b9", 113, false},
        {intervals({0, 1, 3, 6, 10}), intervals({}), "m7b5b9", 112, false},
        {intervals({0, 2, 3, 5, 11}), intervals({7}), "mMaj11", 128, false},
        {intervals({0, 3, 4, 6, 11}), intervals({7}), "maj7#9#11", 116, false},
        {intervals({0, 3, 4, 11}), intervals({7}), "maj7#9", 115, false},
        {intervals({0, 2, 4, 8, 11}), intervals({}), "maj9#5", 108, false},
        {intervals({0, 1, 3, 6, 9}), intervals({}), "dim7b9", 110, false},
        {intervals({0, 2, 5, 10}), intervals({7}), "9sus4", 73, false},
        {intervals({0, 5, 10}), intervals({7}), "7sus4", 72, false},
        {intervals({0, 2, 4, 7, 10}), intervals({5, 9}), "9", 126, true},
        {intervals({0, 2, 4, 7, 11}), intervals({5, 9}), "maj9", 125, true},
        {intervals({0, 2, 3, 7, 10}), intervals({5, 9}), "m9", 124, true},
        {intervals({0, 2, 4, 10}), intervals({5, 7, 9}), "9", 121, true},
        {intervals({0, 2, 4, 11}), intervals({5, 7, 9}), "maj9", 120, true},
        {intervals({0, 2, 3, 10}), intervals({5, 7, 9}), "m9", 119, true},
        {intervals({0, 2, 3, 11}), intervals({5, 7, 9}), "mMaj9", 118, true},
        {intervals({0, 2, 4, 7, 9}), intervals({5}), "6/9", 123, true},
        {intervals({0, 4, 7, 11}), intervals({2, 5, 9}), "maj7", 114, true},
        {intervals({0, 4, 7, 10}), intervals({2, 5, 9}), "7", 113, true},
        {intervals({0, 3, 7, 10}), intervals({2, 5, 9}), "m7", 112, true},
        {intervals({0, 3, 6, 10}), intervals({2, 5, 9}), "m7b5", 111, true},
        {intervals({0, 3, 6, 9}), intervals({}), "dim7", 110, false},
        {intervals({0, 3, 7, 11}), intervals({2, 5, 9}), "mMaj7", 109, true},
        {intervals({0, 4, 8, 10}), intervals({2, 5}), "7#5", 108, true},
        {intervals({0, 4, 8, 11}), intervals({2, 5}), "maj7#5", 107, true},
        {intervals({0, 4, 7, 9}), intervals({2, 5}), "6", 99, true},
        {intervals({0, 3, 7, 9}), intervals({2, 5}), "m6", 98, true},
        {intervals({0, 2, 4, 7}), intervals({5, 9, 10, 11}), "add2", 94, true},
        {intervals({0, 4, 5, 7}), intervals({2, 9, 10, 11}), "add4", 93, true},
        {intervals({0, 4, 7}), intervals({2, 5, 9, 10, 11}), "", 88, true},
        {intervals({0, 3, 7}), intervals({2, 5, 9, 10}), "m", 87, true},
        {intervals({0, 3, 6}), intervals({2, 5, 9, 10}), "dim", 86, true},
        {intervals({0, 4, 8}), intervals({2, 5, 10, 11}), "aug", 85, true},
        {intervals({0, 2, 5, 7}), intervals({9, 10}), "sus2add4", 82, true},
        {intervals({0, 2, 5}), intervals({7, 9, 10}), "sus2add4", 76, true},
        {intervals({0, 2, 7}), intervals({5, 9, 10}), "sus2", 75, true},
        {intervals({0, 5, 7}), intervals({2, 9, 10}), "sus4", 74, true},
        // Voiced without their fifth: a minor seventh chord, a major third
        // with its second.
        {intervals({0, 3, 10}), intervals({2, 5, 9}), "m7", 60, true},
        {intervals({0, 2, 4}), intervals({}), "", 67, true},
        {intervals({0, 4}), intervals({2, 5, 7, 9, 10, 11}), "", 66, false},
        {intervals({0, 3}), intervals({2, 5, 7, 9, 10}), "m", 65, false},
        {intervals({0, 7}), intervals({2, 5, 9, 10}), "5", 45, true},
    };
    return table;
}

IntervalSet requiredIntervals(std::string_view suffix)
{
    for (const auto& pattern : patterns()) {
        if (pattern.suffix == suffix)
            return pattern.required;
    }
    return intervals({0, 4, 7});
}

} // namespace ChordDetector
