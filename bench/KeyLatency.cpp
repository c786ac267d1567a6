// Figures for the whole way of a key: from an XTest key press on the X
// display to the note-on arriving at another JACK client, whose process
// callback stamps it with the start of the cycle it came in. Run beside the
// private servers of scripts/latency, either against the JACK output port of
// the program that has the focus, or with --bare against a minimal client
// of our own, the baseline that no program can beat. With --busy, other
// keys play chords all along (strummed ones in TAVRO, with their keys
// lit), so that presses also come while the program is at work; the
// measured key is "a", whose note is a C, and the others play no C.
#include "BareKeyClient.h"
#include "JackTestPeer.h"
#include "LatencyFigures.h"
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
constexpr auto patience = 500ms;

// The measured key's: a C in any octave.
bool isNoteOn(const JackTestPeer::Message& message)
{
    return message.bytes.size() == 3 && (message.bytes[0] & 0xf0) == 0x90 && message.bytes[2] > 0 &&
           message.bytes[1] % 12 == 0;
}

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

// The arrival of the first note-on since the peer was last cleared.
std::optional<jack_time_t> waitForNoteOn(JackTestPeer& peer)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
        for (const auto& message : peer.messages()) {
            if (isNoteOn(message))
                return message.arrivalMicroseconds;
        }
        std::this_thread::sleep_for(100us);
    }
    return std::nullopt;
}

struct Latencies {
    std::vector<double> milliseconds;
    int missed = 0;
};

// Presses at random moments, so they land anywhere in the JACK cycle, and
// with the key released between them, as a player's are.
Latencies measure(JackTestPeer& peer)
{
    XTestKeyboard keyboard;
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> pause(20'000, 60'000);
    Latencies latencies;
    for (int press = 0; press < presses; ++press) {
        peer.clear();
        const jack_time_t pressed = jack_get_time();
        keyboard.press(XTestKeyboard::a);
        const std::optional<jack_time_t> arrived = waitForNoteOn(peer);
        keyboard.release(XTestKeyboard::a);
        if (arrived)
            latencies.milliseconds.push_back(static_cast<double>(*arrived - pressed) / 1000.0);
        else
            ++latencies.missed;
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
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

void report(const std::string& what, bool busy, const Latencies& latencies, double period)
{
    const auto& values = latencies.milliseconds;
    std::printf("%s%s: key press to note-on at a JACK peer, %d presses, %d missed, JACK period %.3f ms\n",
                what.c_str(), busy ? " (busy)" : "", presses, latencies.missed, period);
    std::printf("  min     %6.3f ms\n", percentile(values, 0.0));
    std::printf("  median  %6.3f ms\n", percentile(values, 0.5));
    std::printf("  p99     %6.3f ms\n", percentile(values, 0.99));
    std::printf("  max     %6.3f ms\n", percentile(values, 1.0));
}

int fail(const std::string& message)
{
    std::fprintf(stderr, "key_latency: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const bool busy = argc == 3 && std::string(argv[1]) == "--busy";
    const std::string argument = argc == 2 || busy ? argv[argc - 1] : "";
    if (argument.empty() || argument == "--help")
        return fail("usage: key_latency [--busy] 'CLIENT:OUTPUT PORT' | key_latency [--busy] --bare");

    JackTestPeer peer("tavro-key-latency-peer");
    if (!peer.isOpen() || !peer.addInput("in"))
        return fail("no JACK server answers; scripts/latency starts one");

    BareKeyClient bare;
    std::string source = argument;
    std::string what = argument.substr(0, argument.find(':'));
    if (argument == "--bare") {
        if (auto error = bare.start("tavro-bare-key-client"))
            return fail(*error);
        source = bare.outputPort();
        what = "bare JACK client";
    }
    if (!connect(peer, source))
        return fail("could not connect " + source + " to the peer");

    const double period =
        1000.0 * jack_get_buffer_size(peer.client()) / jack_get_sample_rate(peer.client());
    std::optional<std::jthread> otherKeys;
    if (busy)
        otherKeys.emplace(playOtherKeys);
    const Latencies latencies = measure(peer);
    otherKeys.reset();
    if (latencies.milliseconds.empty())
        return fail("no note-on arrived from " + source + "; does its window have the focus?");
    report(what, busy, latencies, period);
    return 0;
}
