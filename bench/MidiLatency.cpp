// Figures for the way out: from the manager's send on the main thread to the
// arrival in another JACK client's process callback, on the JACK server that
// scripts/bench starts (64 frames at 48 kHz). A message can leave no earlier
// than the next cycle, so the target is one period plus 0.2 ms at the 99th
// percentile.
#include "JackTestPeer.h"
#include "LatencyFigures.h"
#include "midi/backends/jack/JackMidiBackend.h"
#include "midi/MidiOutputManager.h"
#include "midi/QtScheduler.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <random>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr int rounds = 2000;
const std::string peerName = "tavro-latency-peer";

struct Latencies {
    std::vector<double> first;
    std::vector<double> last;
    int lost = 0;
};

std::vector<NoteEvent> chord(int size, EventType type)
{
    std::vector<NoteEvent> events;
    for (int i = 0; i < size; ++i)
        events.push_back({type, 48 + 3 * i, type == EventType::noteOn ? 100 : 0, 1, "a"});
    return events;
}

double milliseconds(jack_time_t from, jack_time_t to)
{
    return static_cast<double>(to - from) / 1000.0;
}

// Sends land at random points of the cycle, as key presses do.
Latencies measure(MidiOutputManager& manager, JackTestPeer& peer, int chordSize, double periodMilliseconds)
{
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> pause(0, static_cast<int>(2000 * periodMilliseconds));
    const auto size = static_cast<std::size_t>(chordSize);
    Latencies latencies;
    for (int round = 0; round < rounds; ++round) {
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        peer.clear();
        const jack_time_t sent = jack_get_time();
        manager.send(chord(chordSize, EventType::noteOn), 0);
        if (!peer.waitForMessages(size, 1s)) {
            ++latencies.lost;
            continue;
        }
        const auto& messages = peer.messages();
        latencies.first.push_back(milliseconds(sent, messages.front().arrivalMicroseconds));
        latencies.last.push_back(milliseconds(sent, messages[size - 1].arrivalMicroseconds));
        manager.send(chord(chordSize, EventType::noteOff), 0);
        peer.waitForMessages(2 * size, 1s);
    }
    return latencies;
}

void report(const char* what, const std::vector<double>& values)
{
    std::printf("%-28s n=%zu  median %.3f ms  p99 %.3f ms  max %.3f ms\n", what, values.size(),
                percentile(values, 0.5), percentile(values, 0.99), percentile(values, 1.0));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (!JackMidiBackend::serverAnswers()) {
        std::fprintf(stderr, "No JACK server answers; scripts/bench starts one for this program\n");
        return 1;
    }
    JackTestPeer peer(peerName);
    if (!peer.isOpen() || !peer.addInput("in")) {
        std::fprintf(stderr, "The receiving JACK client did not open\n");
        return 1;
    }
    QtScheduler scheduler;
    MidiOutputManager manager(std::make_unique<JackMidiBackend>(), scheduler);
    const QString receiver = QString::fromStdString(peer.fullName("in"));
    const auto destination = std::find_if(manager.destinations().begin(), manager.destinations().end(),
                                          [&](const MidiDestination& d) { return d.name == receiver; });
    if (destination == manager.destinations().end()) {
        std::fprintf(stderr, "The receiving port is not among the destinations\n");
        return 1;
    }
    manager.setSelectedDestinationID(destination->id);
    peer.waitForConnection("in", 2s);

    const jack_nframes_t frames = jack_get_buffer_size(peer.client());
    const jack_nframes_t rate = jack_get_sample_rate(peer.client());
    const double period = 1000.0 * frames / rate;
    std::printf("JACK period %u frames at %u Hz = %.3f ms; target p99 <= %.3f ms\n", frames, rate, period,
                period + 0.2);

    const Latencies single = measure(manager, peer, 1, period);
    report("single note-on", single.first);
    const Latencies seven = measure(manager, peer, 7, period);
    report("7-note chord, first note", seven.first);
    report("7-note chord, last note", seven.last);
    if (single.lost + seven.lost > 0)
        std::printf("lost: %d single, %d chords\n", single.lost, seven.lost);
    return 0;
}
