#include "engine/ChordDetector.h"

#include "engine/NoteList.h"
#include "engine/ScaleEngine.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

namespace {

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

// The hot loop works on intervals as plain bit masks (bit i = interval i),
// counted without a library call.
using Mask = unsigned;

Mask maskOf(const IntervalSet& set)
{
    return static_cast<Mask>(set.to_ulong());
}

constexpr Mask bit(int interval)
{
    return 1u << interval;
}

int countOf(Mask mask)
{
    mask = mask - ((mask >> 1) & 0x555u);
    mask = (mask & 0x333u) + ((mask >> 2) & 0x333u);
    mask = (mask + (mask >> 4)) & 0x0F0Fu;
    return static_cast<int>((mask + (mask >> 8)) & 0x1Fu);
}

// A table entry with what the scoring and the naming rules need of it,
// worked out once.
struct PreparedPattern {
    enum class Rule { fixed, ninthName, seventhLike, addedTones };
    Mask required = 0;
    Mask optional = 0;
    int priority = 0;
    bool powerChord = false;
    // The intervals its own suffix stands for.
    Mask named = 0;
    Rule rule = Rule::fixed;
    bool upgradable = false;
};

// The intervals a suffix stands for: those its first pattern requires, and
// a perfect fifth the pattern leaves optional, as "9" stands for one it
// does not need ("C9" without G).
Mask namedBy(const ChordPattern& pattern)
{
    return maskOf(ChordDetector::requiredIntervals(pattern.suffix)) | (maskOf(pattern.optional) & bit(7));
}

PreparedPattern prepared(const ChordPattern& pattern)
{
    using Rule = PreparedPattern::Rule;
    const std::string& suffix = pattern.suffix;
    PreparedPattern result{maskOf(pattern.required), maskOf(pattern.optional), pattern.priority, suffix == "5",
                           namedBy(pattern), Rule::addedTones, upgradedToNinth(suffix) != suffix};
    if (!pattern.allowsExtensionNaming)
        result.rule = Rule::fixed;
    else if (endsWith(suffix, "9") || suffix == "6/9")
        result.rule = Rule::ninthName;
    else if (suffix.find('7') != std::string::npos || suffix == "6" || suffix == "m6")
        result.rule = Rule::seventhLike;
    return result;
}

const std::vector<PreparedPattern>& preparedPatterns()
{
    static const std::vector<PreparedPattern> table = [] {
        std::vector<PreparedPattern> patterns;
        for (const auto& pattern : ChordDetector::patterns())
            patterns.push_back(prepared(pattern));
        return patterns;
    }();
    return table;
}

// Bit i set: pattern i of the table.
using PatternSet = std::uint64_t;

// For every set of sounding intervals, the patterns whose required
// intervals all sound, worked out once: the names are looked up on every
// key press, and most of the table never fits a given chord.
const std::array<PatternSet, 4096>& fittingPatterns()
{
    static const auto sets = [] {
        const auto& table = preparedPatterns();
        // A PatternSet has room for 64 patterns.
        if (table.size() > 64)
            std::abort();
        std::array<PatternSet, 4096> fitting{};
        for (Mask sounding = 0; sounding < fitting.size(); ++sounding) {
            for (std::size_t i = 0; i < table.size(); ++i) {
                if ((table[i].required & ~sounding) == 0)
                    fitting[sounding] |= PatternSet{1} << i;
            }
        }
        return fitting;
    }();
    return sets;
}

// What the naming rules decide for one pattern at one root, before any text
// is made: whether the suffix is raised to its ninth name ("7" to "9") and
// which tones are appended as "add…". Text is made only for the winner.
struct SuffixPlan {
    bool upgraded = false;
    Mask addedTones = 0;

    bool changesSuffix() const { return upgraded || addedTones != 0; }
};

SuffixPlan suffixPlan(const PreparedPattern& pattern, Mask sounding)
{
    using Rule = PreparedPattern::Rule;
    if (pattern.rule == Rule::fixed)
        return {};
    const Mask upper = sounding & ~pattern.named & (bit(2) | bit(5) | bit(9));
    if (pattern.rule == Rule::ninthName)
        return {false, upper & ~bit(2)};
    if (pattern.rule == Rule::seventhLike && (upper & bit(2)))
        return {pattern.upgradable, upper & ~bit(2)};
    return {false, upper};
}

// The intervals a planned name stands for.
Mask namedIntervals(const PreparedPattern& pattern, const SuffixPlan& plan)
{
    return pattern.named | plan.addedTones | (plan.upgraded ? bit(2) : 0u);
}

std::string renderedSuffix(const ChordPattern& pattern, const SuffixPlan& plan, const std::vector<int>& notes,
                           int root)
{
    std::vector<int> tones;
    for (const int interval : {2, 5, 9}) {
        if (plan.addedTones & bit(interval))
            tones.push_back(interval);
    }
    const std::string suffix = plan.upgraded ? upgradedToNinth(pattern.suffix) : pattern.suffix;
    return ChordDetector::appendedAddedTones(tones, suffix, notes, root);
}

// Whether a name spells the notes: it leaves no sounding pitch class out and
// names none that is silent, though a perfect fifth may go unplayed ("C9"
// without G). The table names the tensions of the scales' own chords
// (Em7b9, Fmaj9#11, G7b13); where a chord holds more of them than any name
// does, a seventh chord may leave out a minor ninth, a sharp eleventh or a
// flat thirteenth that sounds an octave or more above its root, rather than
// another root take a name that hides the chord. Without a sounding fifth
// the eleventh and thirteenth would be the chord's own flat or sharp fifth,
// which its name has to carry.
bool spellsNotes(Mask named, Mask sounding, const std::vector<int>& notes, int root)
{
    if (named & ~sounding & ~bit(7))
        return false;
    const Mask leftOut = sounding & ~named;
    if (leftOut == 0)
        return true;
    const Mask tensions = bit(1) | ((sounding & bit(7)) ? bit(6) | bit(8) : 0u);
    if ((named & (bit(10) | bit(11))) == 0 || (leftOut & ~tensions) != 0)
        return false;
    for (const int tension : {1, 6, 8}) {
        if ((leftOut & bit(tension)) && !ChordDetector::usesUpperExtension(tension, notes, root))
            return false;
    }
    return true;
}

} // namespace

namespace ChordDetector {

const ScaleEngine::PitchNames noteNames{"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
const ScaleEngine::PitchNames flatNoteNames{"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};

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

namespace {

// One pattern fitted at one root, with the table's score.
struct Candidate {
    std::size_t patternIndex = 0;
    int root = 0;
    int score = 0;
    SuffixPlan plan;
    bool spells = false;

    // A name that spells the notes beats one that does not, whatever their
    // scores; between two alike the score decides. So where no name spells
    // the notes, the name the score alone chooses stands, and nothing named
    // before goes unnamed.
    bool beats(const Candidate& other) const
    {
        if (spells != other.spells)
            return spells;
        return score > other.score;
    }
};

// The intervals of every sounding pitch class over `root`.
Mask soundingOver(Mask pitchClasses, int root)
{
    return ((pitchClasses >> root) | (pitchClasses << (12 - root))) & 0xFFFu;
}

// Calls `visit` with every pattern that fits at every sounding root, roots in
// the given order and patterns in table order.
template <typename Visit>
void forEachCandidate(const std::vector<int>& notes, const std::vector<int>& pitchClasses,
                      std::optional<int> bassPitchClass, Visit&& visit)
{
    const auto& table = preparedPatterns();
    const auto& fittingAt = fittingPatterns();
    Mask classes = 0;
    for (const int pc : pitchClasses)
        classes |= bit(ScaleEngine::pitchClass(pc));
    const int n = countOf(classes);
    for (const int given : pitchClasses) {
        const int root = ScaleEngine::pitchClass(given);
        const Mask sounding = soundingOver(classes, root);
        const bool isBassRoot = bassPitchClass && *bassPitchClass == root;
        for (PatternSet fitting = fittingAt[sounding]; fitting != 0; fitting &= fitting - 1) {
            const auto i = static_cast<std::size_t>(std::countr_zero(fitting));
            const auto& pattern = table[i];
            const int extras = countOf(sounding & ~(pattern.required | pattern.optional));
            if (pattern.powerChord && extras != 0)
                continue;
            Candidate candidate{i, root, pattern.priority, suffixPlan(pattern, sounding), false};
            int& score = candidate.score;
            if (isBassRoot)
                score += n >= 4 ? 40 : 12;
            else if (n >= 4)
                score -= 18;
            if (extras == 0)
                score += 8;
            score += 3 * countOf(pattern.optional & sounding);
            if (candidate.plan.changesSuffix())
                score += 6;
            score -= 18 * extras;
            candidate.spells = spellsNotes(namedIntervals(pattern, candidate.plan), sounding, notes, root);
            visit(candidate);
        }
    }
}

const ScaleEngine::PitchNames& rootNames(bool preferFlats)
{
    return preferFlats ? ChordDetector::flatNoteNames : ChordDetector::noteNames;
}

ScoredChordMatch scoredMatch(const Candidate& candidate, const std::vector<int>& notes,
                             const ScaleEngine::PitchNames& rootNames)
{
    const auto& pattern = ChordDetector::patterns()[candidate.patternIndex];
    return {{std::string(rootNames[static_cast<std::size_t>(candidate.root)]) +
                 renderedSuffix(pattern, candidate.plan, notes, candidate.root),
             candidate.root},
            candidate.score};
}

} // namespace

std::optional<ScoredChordMatch> bestMatch(const std::vector<int>& notes, const std::vector<int>& pitchClasses,
                                          std::optional<int> bassPitchClass, bool preferFlats)
{
    return bestMatch(notes, pitchClasses, bassPitchClass, rootNames(preferFlats));
}

std::optional<ScoredChordMatch> bestMatch(const std::vector<int>& notes, const std::vector<int>& pitchClasses,
                                          std::optional<int> bassPitchClass, const ScaleEngine::PitchNames& rootNames)
{
    std::optional<Candidate> best;
    forEachCandidate(notes, pitchClasses, bassPitchClass, [&](const Candidate& candidate) {
        if (!best || candidate.beats(*best))
            best = candidate;
    });
    if (!best)
        return std::nullopt;
    return scoredMatch(*best, notes, rootNames);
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

// `noteNaming` names a single note, as `ScaleEngine::noteName` takes it.
template <typename NoteNaming>
std::string displayed(const std::vector<int>& notes, const NoteNaming& noteNaming,
                      const ScaleEngine::PitchNames& rootNames)
{
    const auto prepared = prepare(notes);
    if (prepared.notes.empty())
        return "-";
    if (prepared.pitchClasses.size() == 1)
        return ScaleEngine::noteName(prepared.notes.front(), noteNaming);
    const auto match = bestMatch(prepared.notes, prepared.pitchClasses, prepared.pitchClasses.front(), rootNames);
    return match ? match->match.name : "Unknown";
}

} // namespace

std::string displayName(const std::vector<int>& notes, bool preferFlats)
{
    return displayed(notes, preferFlats, rootNames(preferFlats));
}

std::string displayName(const std::vector<int>& notes, const ScaleEngine::PitchNames& keyNames)
{
    return displayed(notes, keyNames, keyNames);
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

std::vector<ChordCandidate> candidates(const std::vector<int>& midiNotes, bool preferFlats)
{
    const auto prepared = prepare(midiNotes);
    std::vector<ChordCandidate> all;
    if (prepared.notes.empty())
        return all;
    forEachCandidate(prepared.notes, prepared.pitchClasses, prepared.pitchClasses.front(),
                     [&](const Candidate& candidate) {
                         all.push_back(
                             {scoredMatch(candidate, prepared.notes, rootNames(preferFlats)), candidate.spells});
                     });
    return all;
}

} // namespace ChordDetector
