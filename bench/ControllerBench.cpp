// A chord key through the whole controller: engine, strum planning, dispatch
// into the MIDI backend's queue, key lights and chord name. Run beside a
// JACK server (scripts/bench starts one) so the messages take the real path;
// without one the backend that reports no MIDI system stands in.
#include "controller/PerformanceController.h"
#include "input/PlatformKeyboardReaders.h"
#include "midi/MidiBackendFactory.h"
#include "midi/QtScheduler.h"
#include "storage/PreferenceStore.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

ClavioState richStrummedChords(bool hold)
{
    ClavioState state;
    state.scaleName = "Major";
    state.chordMode = ChordMode::eleventh;
    state.voicingComplexity = 100;
    state.bassNoteEnabled = true;
    state.strumMilliseconds = 30;
    state.maxChordNotes = 0;
    state.holdMode = hold;
    state.keyboardLayout = KeyboardLayoutKind::qwerty;
    return state;
}

// Times every press-and-release on its own, so the tail shows as well as the
// middle.
void pressAndRelease(benchmark::State& run, bool sixteenHeld)
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    PreferenceStore preferences;
    QtScheduler scheduler;
    PerformanceController controller(MidiBackendFactory::create(), scheduler, preferences, createSystemKeyboardMap(),
                                     createSystemKeyboardHook());
    controller.settings()->setState(richStrummedChords(sixteenHeld));
    if (sixteenHeld) {
        for (const char* key : {"z", "x", "c", "v", "b", "n", "m", ",", "s", "d", "f", "g", "h", "j", "k", "l"})
            controller.handleKeyDown(key);
    }
    std::vector<double> microseconds;
    for (auto _ : run) {
        const auto start = std::chrono::steady_clock::now();
        controller.handleKeyDown("a");
        controller.handleKeyUp("a");
        const auto end = std::chrono::steady_clock::now();
        microseconds.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(microseconds.begin(), microseconds.end());
    const auto at = [&](double fraction) {
        return microseconds[static_cast<std::size_t>(fraction * static_cast<double>(microseconds.size() - 1))];
    };
    run.counters["median_us"] = at(0.5);
    run.counters["p99_us"] = at(0.99);
    run.SetLabel(controller.midi()->statusText().toStdString());
}

void BM_ChordKeyThroughController(benchmark::State& run)
{
    pressAndRelease(run, false);
}
BENCHMARK(BM_ChordKeyThroughController)->Iterations(20000);

void BM_ChordKeyWithSixteenHeldInHold(benchmark::State& run)
{
    pressAndRelease(run, true);
}
BENCHMARK(BM_ChordKeyWithSixteenHeldInHold)->Iterations(20000);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
