#include "NoteArrivals.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

namespace {

using namespace std::chrono_literals;

// Some -60 dB: far below a note's attack, and where its release counts
// as over.
constexpr float threshold = 1e-3f;
// The stretch without a sound that counts as silence, and how long a
// release may fade.
constexpr auto silentStretch = 20ms;
constexpr auto longestRelease = 3s;

// The measured key's: a C in any octave.
bool isNoteOn(const JackTestPeer::Message& message)
{
    return message.bytes.size() == 3 && (message.bytes[0] & 0xf0) == 0x90 && message.bytes[2] > 0 &&
           message.bytes[1] % 12 == 0;
}

bool isSounding(float sample)
{
    return std::abs(sample) > threshold;
}

// The recorded cycle a frame came in: the one it lies the fewest frames
// after, on JACK's frame clock, which wraps around.
const JackTestPeer::Cycle& cycleOf(const JackTestPeer::AudioRecording& recording, jack_nframes_t frame)
{
    return *std::min_element(recording.cycles.begin(), recording.cycles.end(), [&](const auto& a, const auto& b) {
        return static_cast<jack_nframes_t>(frame - a.firstFrame) < static_cast<jack_nframes_t>(frame - b.firstFrame);
    });
}

} // namespace

jack_time_t frameMicroseconds(jack_time_t cycleArrival, jack_nframes_t cycleFrame, jack_nframes_t frame,
                              jack_nframes_t rate)
{
    const auto into = static_cast<jack_time_t>(static_cast<jack_nframes_t>(frame - cycleFrame));
    return cycleArrival + (into * 1'000'000 + rate / 2) / rate;
}

std::optional<jack_time_t> MidiNoteArrival::wait()
{
    const jack_nframes_t rate = jack_get_sample_rate(peer_.client());
    const auto deadline = std::chrono::steady_clock::now() + patience_;
    while (std::chrono::steady_clock::now() < deadline) {
        for (const auto& message : peer_.messages()) {
            if (isNoteOn(message))
                return frameMicroseconds(message.arrivalMicroseconds, message.cycleFrame, message.frame, rate);
        }
        std::this_thread::sleep_for(100us);
    }
    return std::nullopt;
}

SoundArrival::SoundArrival(JackTestPeer& peer, std::string port, std::chrono::milliseconds patience)
    : peer_(peer), port_(std::move(port)), patience_(patience), rate_(jack_get_sample_rate(peer.client()))
{
}

std::size_t SoundArrival::framesOf(std::chrono::milliseconds duration) const
{
    return static_cast<std::size_t>(duration.count()) * rate_ / 1000;
}

bool SoundArrival::waitForSilence()
{
    const auto deadline = std::chrono::steady_clock::now() + longestRelease;
    while (std::chrono::steady_clock::now() < deadline) {
        peer_.recordAudio(framesOf(silentStretch));
        if (!peer_.waitForRecording(longestRelease))
            return false;
        if (std::ranges::none_of(peer_.recording(port_).samples, isSounding))
            return true;
    }
    return false;
}

void SoundArrival::listen()
{
    peer_.recordAudio(framesOf(patience_));
}

std::optional<jack_time_t> SoundArrival::wait()
{
    if (!peer_.waitForRecording(patience_ + longestRelease))
        return std::nullopt;
    const JackTestPeer::AudioRecording recording = peer_.recording(port_);
    const auto onset = std::ranges::find_if(recording.samples, isSounding);
    if (onset == recording.samples.end() || recording.cycles.empty())
        return std::nullopt;
    const auto frame = recording.firstFrame + static_cast<jack_nframes_t>(onset - recording.samples.begin());
    const JackTestPeer::Cycle& cycle = cycleOf(recording, frame);
    return frameMicroseconds(cycle.arrivalMicroseconds, cycle.firstFrame, frame, rate_);
}
