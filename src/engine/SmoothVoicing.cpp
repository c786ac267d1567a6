#include "engine/SmoothVoicing.h"

#include "engine/Clamp.h"
#include "engine/PerformanceThresholds.h"
#include "engine/ScaleEngine.h"

#include <algorithm>
#include <bitset>
#include <cstdlib>
#include <numeric>
#include <tuple>

namespace {

struct Window {
    int low;
    int high;
};

Window windowFor(const ClavioState& state)
{
    const int c = SmoothVoicing::center(state);
    return {std::max(0, c - SmoothVoicing::windowReach), std::min(127, c + SmoothVoicing::windowReach)};
}

bool isSpread(const ClavioState& state)
{
    return std::clamp(state.voicingComplexity, ChordComplexity::lowest, ChordComplexity::highest) >=
           ChordComplexity::tenth;
}

// Every close-position voicing of the chord's pitch classes whose notes all
// lie in the window, lowest first. A doubled pitch class has no second place
// within one octave, so it sounds once.
std::vector<std::vector<int>> closeInversions(const std::vector<int>& home, const Window& window)
{
    std::bitset<12> classes;
    for (const int note : home)
        classes.set(static_cast<std::size_t>(ScaleEngine::pitchClass(note)));
    std::vector<std::vector<int>> voicings;
    for (int bass = window.low; bass <= window.high; ++bass) {
        const int bassClass = ScaleEngine::pitchClass(bass);
        if (!classes.test(static_cast<std::size_t>(bassClass)))
            continue;
        std::vector<int> notes;
        for (int step = 0; step < 12; ++step) {
            if (classes.test(static_cast<std::size_t>((bassClass + step) % 12)))
                notes.push_back(bass + step);
        }
        if (notes.back() <= window.high)
            voicings.push_back(std::move(notes));
    }
    return voicings;
}

// A spread voicing is wider than the window allows a close one (a tenth and
// more), so it keeps the shape its key gives it, every interval included,
// and moves by whole octaves: to each place where its average lies in the
// window and every note on the keyboard.
std::vector<std::vector<int>> spreadShifts(const std::vector<int>& home, const Window& window)
{
    const auto count = static_cast<long>(home.size());
    const long sum = std::accumulate(home.begin(), home.end(), 0L);
    const auto [lowest, highest] = std::minmax_element(home.begin(), home.end());
    std::vector<std::vector<int>> voicings;
    for (int shift = -120; shift <= 120; shift += 12) {
        if (*lowest + shift < 0 || *highest + shift > 127)
            continue;
        const long shiftedSum = sum + count * shift;
        if (shiftedSum < count * window.low || shiftedSum > count * window.high)
            continue;
        std::vector<int> notes;
        for (const int note : home)
            notes.push_back(note + shift);
        voicings.push_back(std::move(notes));
    }
    return voicings;
}

} // namespace

namespace SmoothVoicing {

int center(const ClavioState& state)
{
    const WideInt chosen = std::clamp(state.smoothCenter, SmoothCenterBounds::lowest, SmoothCenterBounds::highest);
    return clampedNote(chosen + static_cast<WideInt>(state.globalOctaveOffset) * 12);
}

int movement(const std::vector<int>& chord, const std::vector<int>& previous)
{
    int total = 0;
    for (const int note : chord) {
        int nearest = 127;
        for (const int before : previous)
            nearest = std::min(nearest, std::abs(note - before));
        total += nearest;
    }
    return total;
}

std::vector<std::vector<int>> candidates(const std::vector<int>& home, const ClavioState& state)
{
    if (home.empty())
        return {};
    const Window window = windowFor(state);
    return isSpread(state) ? spreadShifts(home, window) : closeInversions(home, window);
}

std::vector<int> led(const std::vector<int>& home, const std::vector<int>& previous, const ClavioState& state)
{
    if (previous.empty())
        return home;
    const auto voicings = candidates(home, state);
    if (voicings.empty())
        return home;
    const int centre = center(state);
    // Lower is better in every place; the bass decides the last tie.
    const auto rank = [&](const std::vector<int>& notes) {
        const long count = static_cast<long>(notes.size());
        const long offCentre = std::labs(std::accumulate(notes.begin(), notes.end(), 0L) - count * centre);
        return std::make_tuple(movement(notes, previous), std::abs(notes.back() - previous.back()), offCentre,
                               notes.front());
    };
    return *std::min_element(voicings.begin(), voicings.end(),
                             [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
}

} // namespace SmoothVoicing
