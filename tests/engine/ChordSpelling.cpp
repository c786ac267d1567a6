#include "ChordSpelling.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

namespace ChordSpelling {

namespace {

PitchClasses set(std::initializer_list<int> intervals)
{
    PitchClasses result;
    for (const int interval : intervals)
        result.set(static_cast<std::size_t>(interval));
    return result;
}

struct Quality {
    std::string_view text;
    PitchClasses intervals;
};

const std::array<Quality, 49>& qualities()
{
    static const std::array<Quality, 49> table{{
        {"", set({0, 4, 7})},
        {"m", set({0, 3, 7})},
        {"5", set({0, 7})},
        {"6", set({0, 4, 7, 9})},
        {"m6", set({0, 3, 7, 9})},
        {"6/9", set({0, 2, 4, 7, 9})},
        {"7", set({0, 4, 7, 10})},
        {"9", set({0, 2, 4, 7, 10})},
        {"maj7", set({0, 4, 7, 11})},
        {"maj9", set({0, 2, 4, 7, 11})},
        {"m7", set({0, 3, 7, 10})},
        {"m9", set({0, 2, 3, 7, 10})},
        {"m7b5", set({0, 3, 6, 10})},
        {"m9b5", set({0, 2, 3, 6, 10})},
        {"mMaj7", set({0, 3, 7, 11})},
        {"mMaj9", set({0, 2, 3, 7, 11})},
        {"mMaj11", set({0, 2, 3, 5, 7, 11})},
        {"dim", set({0, 3, 6})},
        {"dim7", set({0, 3, 6, 9})},
        {"aug", set({0, 4, 8})},
        {"7#5", set({0, 4, 8, 10})},
        {"maj7#5", set({0, 4, 8, 11})},
        {"sus2", set({0, 2, 7})},
        {"sus4", set({0, 5, 7})},
        {"7sus4", set({0, 5, 7, 10})},
        {"9sus4", set({0, 2, 5, 7, 10})},
        {"11", set({0, 2, 4, 5, 7, 10})},
        {"m11", set({0, 2, 3, 5, 7, 10})},
        {"13", set({0, 2, 4, 7, 9, 10})},
        {"m13", set({0, 2, 3, 7, 9, 10})},
        {"maj13", set({0, 2, 4, 7, 9, 11})},
        {"7b9", set({0, 1, 4, 7, 10})},
        {"7#9", set({0, 3, 4, 7, 10})},
        {"7#11", set({0, 4, 6, 7, 10})},
        {"7b13", set({0, 4, 7, 8, 10})},
        {"9#11", set({0, 2, 4, 6, 7, 10})},
        {"11b9", set({0, 1, 4, 5, 7, 10})},
        {"maj7#11", set({0, 4, 6, 7, 11})},
        {"maj9#11", set({0, 2, 4, 6, 7, 11})},
        {"maj9#5", set({0, 2, 4, 8, 11})},
        {"maj7#9", set({0, 3, 4, 7, 11})},
        {"maj7#9#11", set({0, 3, 4, 6, 7, 11})},
        {"dim7b9", set({0, 1, 3, 6, 9})},
        {"m7b9", set({0, 1, 3, 7, 10})},
        {"m11b9", set({0, 1, 3, 5, 7, 10})},
        {"m9#11", set({0, 2, 3, 6, 7, 10})},
        {"m7b5b9", set({0, 1, 3, 6, 10})},
        {"m11b5", set({0, 2, 3, 5, 6, 10})},
        {"m11b5b9", set({0, 1, 3, 5, 6, 10})},
    }};
    return table;
}

std::optional<int> rootOf(std::string_view& text)
{
    static const std::string_view letters = "C D EF G A B";
    if (text.empty())
        return std::nullopt;
    const auto letter = letters.find(text.front());
    if (letter == std::string_view::npos || text.front() == ' ')
        return std::nullopt;
    int root = static_cast<int>(letter);
    text.remove_prefix(1);
    // A key may spell its root with two accidentals ("F##", "Bbb"); no
    // quality begins with either sign.
    while (!text.empty() && (text.front() == '#' || text.front() == 'b')) {
        root += text.front() == '#' ? 1 : 11;
        text.remove_prefix(1);
    }
    return root % 12;
}

// "add9,4" and the like: each label is a degree above the root.
std::optional<PitchClasses> addedTones(std::string_view labels)
{
    PitchClasses tones;
    std::size_t start = 0;
    while (start <= labels.size()) {
        const auto end = std::min(labels.find(',', start), labels.size());
        const auto label = labels.substr(start, end - start);
        if (label == "2" || label == "9")
            tones.set(2);
        else if (label == "4")
            tones.set(5);
        else if (label == "6")
            tones.set(9);
        else
            return std::nullopt;
        start = end + 1;
    }
    return tones;
}

} // namespace

std::optional<Reading> read(std::string_view name)
{
    auto rest = name;
    const auto root = rootOf(rest);
    if (!root)
        return std::nullopt;
    std::string suffix(rest);
    std::erase(suffix, ' ');
    // Every "add" group adds its labels; what stands before the first one is
    // the chord's quality.
    const auto firstAdd = suffix.find("add");
    const auto quality = std::find_if(qualities().begin(), qualities().end(), [&](const Quality& q) {
        return q.text == std::string_view(suffix).substr(0, firstAdd);
    });
    if (quality == qualities().end())
        return std::nullopt;
    Reading reading{*root, quality->intervals};
    for (auto at = firstAdd; at != std::string::npos;) {
        const auto next = suffix.find("add", at + 3);
        const auto tones = addedTones(std::string_view(suffix).substr(at + 3, next == std::string::npos
                                                                                     ? std::string::npos
                                                                                     : next - at - 3));
        if (!tones)
            return std::nullopt;
        reading.named |= *tones;
        at = next;
    }
    return reading;
}

PitchClasses pitchClasses(const std::vector<int>& notes)
{
    PitchClasses classes;
    for (const int note : notes)
        classes.set(static_cast<std::size_t>(((note % 12) + 12) % 12));
    return classes;
}

Fit fit(std::string_view name, const std::vector<int>& notes)
{
    const auto reading = read(name);
    if (!reading)
        return Fit::none;
    PitchClasses sounding;
    for (const int note : notes)
        sounding.set(static_cast<std::size_t>((((note - reading->root) % 12) + 12) % 12));
    if ((reading->named & ~sounding & ~set({7})).any())
        return Fit::none;
    const auto leftOut = sounding & ~reading->named;
    if (leftOut.none())
        return Fit::exact;
    const auto tensions = sounding.test(7) ? set({1, 6, 8}) : set({1});
    if ((leftOut & ~tensions).any() || (reading->named & set({10, 11})).none())
        return Fit::none;
    // The named root sounds (a name never leaves it out), so its lowest note
    // is the reference for what lies an octave above.
    int rootNote = 1000;
    for (const int note : notes) {
        if ((((note - reading->root) % 12) + 12) % 12 == 0)
            rootNote = std::min(rootNote, note);
    }
    for (std::size_t tension = 0; tension < 12; ++tension) {
        if (!leftOut.test(tension))
            continue;
        const bool upper = std::any_of(notes.begin(), notes.end(), [&](int note) {
            return static_cast<std::size_t>((((note - reading->root) % 12) + 12) % 12) == tension &&
                   note - rootNote >= 12;
        });
        if (!upper)
            return Fit::none;
    }
    return Fit::upToTensions;
}

} // namespace ChordSpelling
