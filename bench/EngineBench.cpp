// Figures for the key-press path of the engine: one chord key through the
// note engine, the chord name, and the key-to-note mapping of a whole layout.
#include "engine/ChordDetector.h"
#include "engine/MidiNoteEngine.h"
#include "engine/ScaleEngine.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

ClavioState richChords(bool smartHold)
{
    ClavioState state;
    state.scaleName = "Major";
    state.chordMode = ChordMode::triad;
    state.voicingComplexity = 95;
    state.bassNoteEnabled = true;
    state.smartHoldMode = smartHold;
    state.maxChordNotes = 0;
    return state;
}

// keyDown, then the chord name of what sounds, then the release.
void pressAndRelease(benchmark::State& run, bool smartHold)
{
    const ClavioState state = richChords(smartHold);
    MidiNoteEngine engine(KeyboardLayout::scaleRowsQWERTZ());
    const auto names = ScaleEngine::keySpelling(state.rootSemitone, state.scaleName);
    const char* keys[] = {"a", "s"};
    std::size_t i = 0;
    for (auto _ : run) {
        const char* key = keys[i++ % 2];
        benchmark::DoNotOptimize(engine.keyDown(key, state));
        benchmark::DoNotOptimize(ChordDetector::displayName(engine.activeChordNotes(state), names));
        benchmark::DoNotOptimize(engine.keyUp(key, state));
    }
}

void BM_ChordKeyPressRelease(benchmark::State& run)
{
    pressAndRelease(run, false);
}
BENCHMARK(BM_ChordKeyPressRelease);

void BM_ChordKeyPressReleaseSmartHold(benchmark::State& run)
{
    pressAndRelease(run, true);
}
BENCHMARK(BM_ChordKeyPressReleaseSmartHold);

// One full key press as the window sees it: the events, what sounds, its name.
void BM_FullKeyPress(benchmark::State& run)
{
    const ClavioState state = richChords(false);
    MidiNoteEngine engine(KeyboardLayout::scaleRowsQWERTZ());
    for (auto _ : run) {
        benchmark::DoNotOptimize(engine.keyDown("a", state));
        benchmark::DoNotOptimize(ChordDetector::displayName(engine.activeChordNotes(state), false));
        run.PauseTiming();
        engine.keyUp("a", state);
        run.ResumeTiming();
    }
}
BENCHMARK(BM_FullKeyPress);

// A key press under Smooth, each chord led from the one before round
// I-IV-V-I, at the spread voicing of complexity 100 and at the close one of
// 0, whose inversions the choice weighs. It must stay within 5 us.
void BM_SmoothKeyPress(benchmark::State& run)
{
    ClavioState state = richChords(false);
    state.voicingComplexity = run.range(0);
    state.smoothVoicing = true;
    MidiNoteEngine engine(KeyboardLayout::scaleRowsQWERTZ());
    const auto names = ScaleEngine::keySpelling(state.rootSemitone, state.scaleName);
    const char* keys[] = {"a", "f", "g", "a"};
    std::size_t i = 0;
    for (auto _ : run) {
        const char* key = keys[i++ % 4];
        benchmark::DoNotOptimize(engine.keyDown(key, state));
        benchmark::DoNotOptimize(ChordDetector::displayName(engine.activeChordNotes(state), names));
        run.PauseTiming();
        engine.keyUp(key, state);
        run.ResumeTiming();
    }
    run.SetLabel("complexity " + std::to_string(state.voicingComplexity));
}
BENCHMARK(BM_SmoothKeyPress)->Arg(100)->Arg(0);

// A million press/release cycles must leave the heap where it was.
void BM_MillionCyclesHeapGrowth(benchmark::State& run)
{
    for (auto _ : run) {
        const ClavioState state = richChords(false);
        MidiNoteEngine engine(KeyboardLayout::scaleRowsQWERTZ());
        engine.keyDown("a", state);
        engine.keyUp("a", state);
        const auto before = mallinfo2().uordblks;
        for (int i = 0; i < 1'000'000; ++i) {
            benchmark::DoNotOptimize(engine.keyDown("a", state));
            benchmark::DoNotOptimize(engine.keyUp("a", state));
        }
        const auto after = mallinfo2().uordblks;
        run.counters["heapGrowthBytes"] = static_cast<double>(after) - static_cast<double>(before);
        run.counters["activeKeysAfter"] = static_cast<double>(engine.activeNotesByKey().size());
    }
}
BENCHMARK(BM_MillionCyclesHeapGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DisplayName(benchmark::State& run)
{
    // The last is the eleventh chord on the third degree of C major, with its
    // minor ninth.
    static const std::vector<std::vector<int>> sets{
        {60, 64, 67}, {57, 60, 64, 67}, {60, 64, 67, 70, 74, 77}, {64, 67, 71, 74, 77, 81}};
    const auto& notes = sets[static_cast<std::size_t>(run.range(0))];
    const auto names = ScaleEngine::keySpelling(0, "Major");
    for (auto _ : run)
        benchmark::DoNotOptimize(ChordDetector::displayName(notes, names));
    run.SetLabel(std::to_string(notes.size()) + " notes, " + ChordDetector::displayName(notes, names));
}
BENCHMARK(BM_DisplayName)->Arg(0)->Arg(1)->Arg(2)->Arg(3);

void BM_NotesForAllKeys(benchmark::State& run)
{
    const ClavioState state = richChords(false);
    const MidiNoteEngine engine(KeyboardLayout::scaleRowsQWERTZ());
    std::vector<std::string> keys;
    for (const auto& row : engine.layout().rows)
        keys.insert(keys.end(), row.keys.begin(), row.keys.end());
    for (auto _ : run) {
        for (const auto& key : keys)
            benchmark::DoNotOptimize(engine.notesForKey(key, state));
    }
    run.SetLabel(std::to_string(keys.size()) + " keys");
}
BENCHMARK(BM_NotesForAllKeys);

} // namespace
