// Figures for the whole way of a key: from an XTest key press on the X
// display to the note-on arriving at another JACK client, whose process
// callback stamps it with the start of the cycle it came in. Run beside the
// private servers of scripts/latency, either against the JACK output port of
// the program that has the focus, or with --bare against a minimal client
// of our own, the baseline that no program can beat. With --busy, other
// keys play chords all along (strummed ones in TAVRO, with their keys
// lit), so that presses also come while the program is at work; the
// measured key is "a", whose note is a C, and the others play no C. With
// --sound, against an audio output port of the program instead, to the
// first frame of the note's sound, stamped on the same clock as a note-on.
#include "BareKeyClient.h"
#include "JackTestPeer.h"
#include "LatencyFigures.h"
#include "NoteArrivals.h"
#include "XTestKeyboard.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr int presses = 500;
constexpr auto midiPatience = 500ms;
// Each press's sound is recorded this long, however early it comes.
constexpr auto soundPatience = 100ms;

// The keys of D, E, G and B in the key of C: their triads hold no C. Each is
// held for a strum and a little more.
void playOtherKeys(const std::stop_token& stop)
{
    constexpr std::array<std::uint8_t, 4> keys{39, 40, 42, 44};
    XTestKeyboard keyboard;
    for (std::size_t next = 0; !stop.stop_requested(); ++next) {
        const std::uint8_t key = keys[next % keys.size()];
        keyboard.press(key);
        std::this_thread::sleep_for(150ms);
        keyboard.release(key);
        std::this_thread::sleep_for(30ms);
    }
}

struct Latencies {
    std::vector<double> milliseconds;
    int missed = 0;
};

// Presses at random moments, so they land anywhere in the JACK cycle, and
// with the key released between them, as a player's are. The pause comes
// after the wait for silence, which ends with a cycle.
Latencies measure(NoteArrival& arrival)
{
    XTestKeyboard keyboard;
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> pause(20'000, 60'000);
    Latencies latencies;
    for (int press = 0; press < presses; ++press) {
        if (!arrival.waitForSilence()) {
            ++latencies.missed;
            continue;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        arrival.listen();
        const jack_time_t pressed = jack_get_time();
        keyboard.press(XTestKeyboard::a);
        const std::optional<jack_time_t> arrived = arrival.wait();
        keyboard.release(XTestKeyboard::a);
        if (arrived)
            latencies.milliseconds.push_back(static_cast<double>(*arrived - pressed) / 1000.0);
        else
            ++latencies.missed;
    }
    return latencies;
}

bool connect(JackTestPeer& peer, const std::string& source)
{
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!peer.connectFrom(source, "in")) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return peer.waitForConnection("in", 2s);
}

void report(const std::string& who, bool busy, const NoteArrival& arrival, const Latencies& latencies,
            double period)
{
    const auto& values = latencies.milliseconds;
    std::printf("%s%s: key press to %s at a JACK peer, %d presses, %d missed, JACK period %.3f ms\n", who.c_str(),
                busy ? " (busy)" : "", arrival.what(), presses, latencies.missed, period);
    std::printf("  min     %6.3f ms\n", percentile(values, 0.0));
    std::printf("  median  %6.3f ms\n", percentile(values, 0.5));
    std::printf("  p99     %6.3f ms\n", percentile(values, 0.99));
    std::printf("  max     %6.3f ms\n", percentile(values, 1.0));
}

struct Options {
    bool busy = false;
    bool sound = false;
    // A port's full name, or --bare.
    std::string source;
};

// A sound is measured only plain and only at a program's port: the other
// keys' chords would never let it fall silent, and the bare client has none.
std::optional<Options> parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--busy")
            options.busy = true;
        else if (argument == "--sound")
            options.sound = true;
        else if (options.source.empty() && argument != "--help")
            options.source = argument;
        else
            return std::nullopt;
    }
    if (options.source.empty() || (options.sound && (options.busy || options.source == "--bare")))
        return std::nullopt;
    return options;
}

int fail(const std::string& message)
{
    std::fprintf(stderr, "key_latency: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> options = parse(argc, argv);
    if (!options)
        return fail("usage: key_latency [--busy] 'CLIENT:OUTPUT PORT' | key_latency [--busy] --bare"
                    " | key_latency --sound 'CLIENT:AUDIO OUTPUT PORT'");

    JackTestPeer peer("tavro-key-latency-peer");
    if (!peer.isOpen() || !(options->sound ? peer.addAudioInput("in") : peer.addInput("in")))
        return fail("no JACK server answers; scripts/latency starts one");

    BareKeyClient bare;
    std::string source = options->source;
    std::string who = source.substr(0, source.find(':'));
    if (source == "--bare") {
        if (auto error = bare.start("tavro-bare-key-client"))
            return fail(*error);
        source = bare.outputPort();
        who = "bare JACK client";
    }
    if (!connect(peer, source))
        return fail("could not connect " + source + " to the peer");

    const double period =
        1000.0 * jack_get_buffer_size(peer.client()) / jack_get_sample_rate(peer.client());
    MidiNoteArrival noteOn(peer, midiPatience);
    SoundArrival sound(peer, "in", soundPatience);
    NoteArrival& arrival = options->sound ? static_cast<NoteArrival&>(sound) : noteOn;
    std::optional<std::jthread> otherKeys;
    if (options->busy)
        otherKeys.emplace(playOtherKeys);
    const Latencies latencies = measure(arrival);
    otherKeys.reset();
    if (latencies.milliseconds.empty())
        return fail(std::string("no ") + arrival.what() + " came from " + source +
                    "; does its window have the focus?");
    report(who, options->busy, arrival, latencies, period);
    return 0;
}
