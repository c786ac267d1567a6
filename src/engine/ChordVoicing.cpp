#include "engine/ChordVoicing.h"

#include "engine/ChordDetector.h"
#include "engine/Clamp.h"
#include "engine/ClavioState.h"
#include "engine/NoteList.h"
#include "engine/PerformanceThresholds.h"

#include <algorithm>
#include <array>
#include <random>

namespace {

constexpr std::array<ChordToneRole, 6> roleOrder{ChordToneRole::root,    ChordToneRole::third,
                                                 ChordToneRole::fifth,   ChordToneRole::seventh,
                                                 ChordToneRole::ninth,   ChordToneRole::eleventh};

int raised(int note)
{
    return clampedNote(static_cast<WideInt>(note) + 12);
}

const ChordTone* firstTone(const std::vector<ChordTone>& tones, ChordToneRole role)
{
    const auto it = std::find_if(tones.begin(), tones.end(), [role](const ChordTone& t) { return t.role == role; });
    return it == tones.end() ? nullptr : &*it;
}

// Appends the first tone of each role, raised where asked, skipping roles
// the chord lacks.
struct RoleRequest {
    ChordToneRole role;
    bool raise;
};

std::vector<int> pick(const std::vector<ChordTone>& tones, std::initializer_list<RoleRequest> requests)
{
    std::vector<int> notes;
    for (const auto& request : requests) {
        if (const auto* tone = firstTone(tones, request.role))
            notes.push_back(request.raise ? raised(tone->note) : tone->note);
    }
    return notes;
}

std::vector<int> voiced(const std::vector<ChordTone>& tones, std::int64_t c)
{
    if (c < ChordComplexity::invertedVoicing) {
        std::vector<int> notes;
        for (const auto& tone : tones)
            notes.push_back(tone.note);
        return notes;
    }
    if (c < ChordComplexity::tenth)
        return ChordVoicing::firstInversion(tones);
    if (c < ChordComplexity::seventh)
        return ChordVoicing::tenthVoicing(tones);
    if (c < ChordComplexity::upperColorVoicing)
        return ChordVoicing::openSeventhVoicing(tones);
    return ChordVoicing::upperColorVoicing(tones, c >= ChordComplexity::eleventh);
}

} // namespace

UniformDraw systemUniformDraw()
{
    auto generator = std::make_shared<std::mt19937_64>(std::random_device{}());
    return [generator](std::int64_t lower, std::int64_t upper) {
        return std::uniform_int_distribution<std::int64_t>(lower, upper)(*generator);
    };
}

namespace ChordVoicing {

std::optional<ChordToneRole> roleFromRawValue(std::int64_t raw)
{
    if (raw < 0 || raw > 5)
        return std::nullopt;
    return static_cast<ChordToneRole>(raw);
}

std::vector<ChordTone> chordTones(const std::vector<int>& baseNotes, std::int64_t complexity,
                                  const KeyPosition& position, const ClavioState& state,
                                  const ScaleDefinition& scale)
{
    const std::int64_t c = std::clamp(complexity, ChordComplexity::lowest, ChordComplexity::highest);
    std::size_t count = std::clamp<std::size_t>(baseNotes.size(), 1, 6);
    if (c >= ChordComplexity::seventh)
        count = std::max<std::size_t>(count, 4);
    if (c >= ChordComplexity::ninth)
        count = std::max<std::size_t>(count, 5);
    if (c >= ChordComplexity::eleventh)
        count = 6;
    std::vector<ChordTone> tones;
    tones.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        tones.push_back({roleOrder[i], ScaleEngine::scaleStepNote(position, state, scale,
                                                                  static_cast<std::int64_t>(2 * i), 0)});
    }
    return tones;
}

std::vector<int> chordNotes(const KeyPosition& position, const ClavioState& state)
{
    const auto& scale = ScaleEngine::scale(state.scaleName);
    const int thirds = ChordModes::stackedThirds(state.chordMode);
    std::vector<int> baseNotes;
    baseNotes.reserve(static_cast<std::size_t>(thirds));
    for (int i = 0; i < thirds; ++i)
        baseNotes.push_back(ScaleEngine::scaleStepNote(position, state, scale, 2 * i, 0));
    const std::int64_t c = std::clamp(state.voicingComplexity, ChordComplexity::lowest, ChordComplexity::highest);
    const auto tones = chordTones(baseNotes, c, position, state, scale);
    if (tones.size() <= 2)
        return limitedChordNotes(sortedDistinct(baseNotes), state);
    return limitedChordNotes(sortedDistinct(voiced(tones, c)), state);
}

std::vector<int> firstInversion(const std::vector<ChordTone>& tones)
{
    std::vector<int> notes;
    for (const auto& tone : tones)
        notes.push_back(tone.role == ChordToneRole::root ? raised(tone.note) : tone.note);
    return notes;
}

std::vector<int> openVoicing(const std::vector<ChordTone>& tones)
{
    std::vector<int> notes;
    for (const auto& tone : tones) {
        const bool raise = tone.role == ChordToneRole::third || tone.role == ChordToneRole::ninth ||
                           tone.role == ChordToneRole::eleventh;
        notes.push_back(raise ? raised(tone.note) : tone.note);
    }
    return notes;
}

std::vector<int> tenthVoicing(const std::vector<ChordTone>& tones)
{
    const auto* root = firstTone(tones, ChordToneRole::root);
    const auto* third = firstTone(tones, ChordToneRole::third);
    if (!root || !third)
        return openVoicing(tones);
    return {root->note, raised(third->note)};
}

std::vector<int> openSeventhVoicing(const std::vector<ChordTone>& tones)
{
    auto notes = pick(tones, {{ChordToneRole::root, false},
                              {ChordToneRole::fifth, false},
                              {ChordToneRole::seventh, false},
                              {ChordToneRole::third, true}});
    return notes.empty() ? openVoicing(tones) : notes;
}

std::vector<int> upperColorVoicing(const std::vector<ChordTone>& tones, bool includesEleventh)
{
    auto notes = pick(tones, {{ChordToneRole::root, false},
                              {ChordToneRole::seventh, false},
                              {ChordToneRole::ninth, false},
                              {ChordToneRole::third, true}});
    if (includesEleventh) {
        if (const auto* eleventh = firstTone(tones, ChordToneRole::eleventh))
            notes.push_back(eleventh->note);
    }
    return notes.empty() ? openVoicing(tones) : notes;
}

std::vector<int> limitedChordNotes(const std::vector<int>& notes, const ClavioState& state)
{
    const std::int64_t m = state.maxChordNotes;
    if (m < 1)
        return notes;
    std::int64_t limit = std::min<std::int64_t>(m, 16);
    if (state.bassNoteEnabled && m != 1)
        limit -= 1;
    limit = std::max<std::int64_t>(limit, 1);
    if (limit >= static_cast<std::int64_t>(notes.size()))
        return notes;
    return musicallyTrimmed(notes, limit);
}

std::vector<int> musicallyTrimmed(const std::vector<int>& notes, std::int64_t keeping)
{
    if (keeping < 1)
        return {};
    std::vector<int> sorted(notes);
    std::sort(sorted.begin(), sorted.end());
    while (static_cast<std::int64_t>(sorted.size()) > keeping) {
        if (sorted.size() >= 3)
            sorted.erase(sorted.begin() + 1);
        else
            sorted.pop_back();
    }
    return sorted;
}

std::optional<int> bassNote(const std::vector<int>& notes, const ClavioState& state)
{
    const auto chord = ChordDetector::detect(notes);
    if (!chord)
        return std::nullopt;
    const WideInt p = chord->rootPitchClass;
    const WideInt low = notes.empty() ? static_cast<WideInt>(state.baseMidiC)
                                      : static_cast<WideInt>(*std::min_element(notes.begin(), notes.end()));
    WideInt b = p;
    if (low >= p + 12)
        b = p + 12 * ((low - p) / 12);
    b -= state.bassOctaveDown > 1 ? 24 : 12;
    while (b < 0)
        b += 12;
    return static_cast<int>(std::min<WideInt>(b, 127));
}

int humanizedVelocity(const ClavioState& state, const UniformDraw& draw)
{
    constexpr int lowest = VelocityBounds::lowest;
    constexpr int highest = VelocityBounds::highest;
    const int base = clampedInt(state.velocity, lowest, highest);
    if (state.humanizeVelocity < 1)
        return base;
    const std::int64_t h = std::min(state.humanizeVelocity, HumanizeBounds::highest);
    const std::int64_t r = draw(0, 2 * h);
    return clampedInt(static_cast<WideInt>(base) + r - h, lowest, highest);
}

} // namespace ChordVoicing
