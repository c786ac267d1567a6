#include "ChordDetector.h"

#include "NoteList.h"
#include "ScaleEngine.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace {

IntervalSet intervals(std::initializer_list<int> list)
{
    IntervalSet set;
    for (const int interval : list)
        set.set(static_cast<std::size_t>(interval));
    return set;
}

bool endsWith(std::string_view text, std::string_view tail)
{
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

bool startsWith(std::string_view text, std::string_view head)
{
    return text.substr(0, head.size()) == head;
}

std::string upgradedToNinth(const std::string& suffix)
{
    if (suffix == "7")
        return "9";
    if (suffix == "maj7")
        return "maj9";
    if (suffix == "m7")
        return "m9";
    if (suffix == "mMaj7")
        return "mMaj9";
    if (suffix == "m7b5")
        return "m9b5";
    return suffix;
}

// Candidate roots are tried in order of first appearance from the lowest
// note upward, so when two roots score exactly the same the lower-sounding
// one wins.
std::vector<int> pitchClassesFromBass(const std::vector<int>& ascendingNotes)
{
    std::vector<int> classes;
    for (const int note : ascendingNotes) {
        const int pc = ScaleEngine::pitchClass(note);
        if (std::find(classes.begin(), classes.end(), pc) == classes.end())
            classes.push_back(pc);
    }
    return classes;
}

// The naming rules: extension names (9, maj9, m9b5) and added tones.
std::string chordSuffix(const ChordPattern& pattern, const IntervalSet& sounding, const std::vector<int>& notes,
                        int root)
{
    if (!pattern.allowsExtensionNaming)
        return pattern.suffix;
    const IntervalSet upper = sounding & ~ChordDetector::requiredIntervals(pattern.suffix) & intervals({2, 5, 9});
    if (upper.none())
        return pattern.suffix;
    std::vector<int> withoutNinth;
    for (const int interval : {5, 9}) {
        if (upper.test(static_cast<std::size_t>(interval)))
            withoutNinth.push_back(interval);
    }
    const std::string& suffix = pattern.suffix;
    if (endsWith(suffix, "9") || suffix == "6/9")
        return ChordDetector::appendedAddedTones(withoutNinth, suffix, notes, root);
    const bool seventhLike = suffix.find('7') != std::string::npos || suffix == "6" || suffix == "m6";
    if (seventhLike && upper.test(2))
        return ChordDetector::appendedAddedTones(withoutNinth, upgradedToNinth(suffix), notes, root);
    std::vector<int> all;
    for (const int interval : {2, 5, 9}) {
        if (upper.test(static_cast<std::size_t>(interval)))
            all.push_back(interval);
    }
    return ChordDetector::appendedAddedTones(all, suffix, notes, root);
}

} // namespace

namespace ChordDetector {

const std::array<const char*, 12> noteNames{"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
const std::array<const char*, 12> flatNoteNames{"C", "Db", "D", "Eb", "E", "F",
                                                "Gb", "G", "Ab", "A", "Bb", "B"};

const std::vector<ChordPattern>& patterns()
{
    static const std::vector<ChordPattern> table{
        {intervals({0, 2, 4, 7, 10}), intervals({5, 9}), "9", 126, true},
        {intervals({0, 2, 4, 7, 11}), intervals({5, 9}), "maj9", 125, true},
        {intervals({0, 2, 3, 7, 10}), intervals({5, 9}), "m9", 124, true},
        {intervals({0, 2, 4, 10}), intervals({5, 7, 9}), "9", 121, true},
        {intervals({0, 2, 4, 11}), intervals({5, 7, 9}), "maj9", 120, true},
        {intervals({0, 2, 3, 10}), intervals({5, 7, 9}), "m9", 119, true},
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

bool usesUpperExtension(int interval, const std::vector<int>& notes, int rootPitchClass)
{
    if (notes.empty())
        return false;
    const int* reference = nullptr;
    for (const int& note : notes) {
        if (ScaleEngine::pitchClass(note) == rootPitchClass && (!reference || note < *reference))
            reference = &note;
    }
    if (!reference) {
        int nearest = 13;
        for (const int& note : notes) {
            const int distance = std::abs(ScaleEngine::pitchClass(note) - rootPitchClass);
            if (distance < nearest) {
                nearest = distance;
                reference = &note;
            }
        }
    }
    const int target = ScaleEngine::pitchClass(rootPitchClass + interval);
    return std::any_of(notes.begin(), notes.end(), [&](int note) {
        return ScaleEngine::pitchClass(note) == target && static_cast<long>(note) - *reference >= 12;
    });
}

std::string appendedAddedTones(const std::vector<int>& tones, const std::string& suffix,
                               const std::vector<int>& notes, int rootPitchClass)
{
    if (tones.empty())
        return suffix;
    std::vector<int> sorted(tones);
    std::sort(sorted.begin(), sorted.end());
    std::string added = "add";
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (i > 0)
            added += ',';
        const int tone = sorted[i];
        if (tone == 9)
            added += '6';
        else if (tone == 5)
            added += '4';
        else if (tone == 2)
            added += usesUpperExtension(2, notes, rootPitchClass) ? '9' : '2';
        else
            added += std::to_string(tone);
    }
    if (suffix.empty())
        return added;
    if (startsWith(suffix, "add") || startsWith(suffix, "sus"))
        return suffix + added;
    return suffix + " " + added;
}

std::optional<ScoredChordMatch> bestMatch(const std::vector<int>& notes, const std::vector<int>& pitchClasses,
                                          std::optional<int> bassPitchClass, bool preferFlats)
{
    constexpr int namingBonus = 6;
    std::optional<ScoredChordMatch> best;
    const auto& names = preferFlats ? flatNoteNames : noteNames;
    for (const int root : pitchClasses) {
        IntervalSet sounding;
        for (const int pc : pitchClasses)
            sounding.set(static_cast<std::size_t>(ScaleEngine::pitchClass(pc - root)));
        const auto n = sounding.count();
        const bool isBassRoot = bassPitchClass && *bassPitchClass == root;
        for (const auto& pattern : patterns()) {
            if ((pattern.required & ~sounding).any())
                continue;
            const auto extras = static_cast<int>((sounding & ~(pattern.required | pattern.optional)).count());
            if (pattern.suffix == "5" && extras != 0)
                continue;
            int score = pattern.priority;
            if (isBassRoot)
                score += n >= 4 ? 40 : 12;
            else if (n >= 4)
                score -= 18;
            if (extras == 0)
                score += 8;
            score += 3 * static_cast<int>((pattern.optional & sounding).count());
            score -= 18 * extras;
            // Naming adds at most 6; a candidate that cannot win is not named.
            if (best && score + namingBonus <= best->score)
                continue;
            const std::string suffix = chordSuffix(pattern, sounding, notes, root);
            if (suffix != pattern.suffix)
                score += namingBonus;
            if (!best || score > best->score)
                best = ScoredChordMatch{{names[static_cast<std::size_t>(root)] + suffix, root}, score};
        }
    }
    return best;
}

namespace {

struct NamedNotes {
    std::vector<int> notes;
    std::vector<int> pitchClasses;
};

NamedNotes prepare(const std::vector<int>& notes)
{
    NamedNotes prepared{sortedDistinct(notes), {}};
    prepared.pitchClasses = pitchClassesFromBass(prepared.notes);
    return prepared;
}

} // namespace

std::string displayName(const std::vector<int>& notes, bool preferFlats)
{
    const auto prepared = prepare(notes);
    if (prepared.notes.empty())
        return "-";
    if (prepared.pitchClasses.size() == 1)
        return ScaleEngine::noteName(prepared.notes.front(), preferFlats);
    const auto match = bestMatch(prepared.notes, prepared.pitchClasses, prepared.pitchClasses.front(), preferFlats);
    return match ? match->match.name : "Unknown";
}

std::optional<ChordMatch> detect(const std::vector<int>& midiNotes)
{
    const auto prepared = prepare(midiNotes);
    if (prepared.notes.empty())
        return std::nullopt;
    if (prepared.pitchClasses.size() == 1)
        return ChordMatch{ScaleEngine::noteName(prepared.notes.front(), false), prepared.pitchClasses.front()};
    const auto match = bestMatch(prepared.notes, prepared.pitchClasses, prepared.pitchClasses.front(), false);
    if (!match)
        return std::nullopt;
    return match->match;
}

} // namespace ChordDetector
