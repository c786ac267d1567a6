// The built-in sound's cost per JACK cycle of 64 frames at 48 kHz: the
// median and the 99th percentile of the time the process callback spends
// rendering the synth, with 10 and with 32 notes held on a sustained
// instrument (strings), so that every voice sounds throughout. Not a Google
// Benchmark: a percentile of single cycles is what a dropout comes from.

#include "LatencyFigures.h"
#include "midi/backends/jack/JackSynth.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr std::uint32_t frames = 64;
constexpr int cycles = 20000;
constexpr std::uint8_t strings = 48;

std::vector<double> cycleCosts(JackSynth& synth, int notes)
{
    std::array<float, frames> left{};
    std::array<float, frames> right{};
    for (int note = 0; note < notes; ++note) {
        const auto channel = static_cast<std::uint8_t>(note % 8);
        synth.play(std::array<std::uint8_t, 2>{static_cast<std::uint8_t>(0xC0 | channel), strings});
        synth.play(std::array<std::uint8_t, 3>{static_cast<std::uint8_t>(0x90 | channel),
                                               static_cast<std::uint8_t>(40 + note), 100});
    }
    std::vector<double> costs;
    costs.reserve(cycles);
    for (int cycle = 0; cycle < cycles; ++cycle) {
        const auto start = std::chrono::steady_clock::now();
        synth.render(left.data(), right.data(), frames, 0.8f);
        costs.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    for (int channel = 0; channel < 16; ++channel)
        synth.play(std::array<std::uint8_t, 3>{static_cast<std::uint8_t>(0xB0 | channel), 120, 0});
    return costs;
}

} // namespace

int main()
{
    auto loading = JackSynth::load("/usr/share/sounds/sf3/default-GM.sf3", 48000);
    if (!loading.synth) {
        std::fprintf(stderr, "The soundfont did not load: %s\n", loading.problem.toUtf8().constData());
        return 1;
    }
    std::printf("synth cost per cycle of %u frames (the cycle lasts %.0f us)\n", frames, frames / 48000.0 * 1e6);
    for (const int notes : {10, 32}) {
        const auto costs = cycleCosts(*loading.synth, notes);
        std::printf("  %2d notes: median %.1f us, p99 %.1f us\n", notes, percentile(costs, 0.5),
                    percentile(costs, 0.99));
    }
    return 0;
}
