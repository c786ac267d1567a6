#include "midi/backends/jack/JackSound.h"

#include <jack/midiport.h>

#include <algorithm>
#include <chrono>
#include <limits>

namespace {

using namespace std::chrono_literals;

static_assert(std::atomic<float>::is_always_lock_free && std::atomic<std::uint64_t>::is_always_lock_free);

// How often the main thread looks whether the process callback has given
// back the synth it replaced: a few of PipeWire's longest periods.
constexpr auto retiringPoll = 20ms;
constexpr std::uint64_t noInstrument = 0;
// The low half of a choice of no instrument: no bank of MIDI's 14 bits packs to it.
constexpr std::uint64_t programChangesChoose = 0xffffffff;

// The next message of either port, by frame; the output port's first at a
// tie, as in the order they were sent. The index runs past the end when
// none is left.
struct MidiCursor {
    void* buffer;
    std::uint32_t index = 0;
    std::uint32_t count = 0;
    jack_midi_event_t event{};

    explicit MidiCursor(void* midi) : buffer(midi), count(midi == nullptr ? 0 : jack_midi_get_event_count(midi))
    {
        fetch();
    }
    bool hasEvent() const { return index < count; }
    void next()
    {
        ++index;
        fetch();
    }
    void fetch()
    {
        while (index < count && jack_midi_event_get(&event, buffer, index) != 0)
            ++index;
    }
};

} // namespace

JackSound::JackSound(std::function<void()> portsAdded) : portsAdded_(std::move(portsAdded))
{
    loader_.setMaxThreadCount(1);
    retiring_.setInterval(retiringPoll);
    QObject::connect(&retiring_, &QTimer::timeout, &context_, [this] { freeRetired(); });
}

JackSound::~JackSound()
{
    loader_.waitForDone();
    clientClosed();
}

void JackSound::clientOpened(jack_client_t* client)
{
    client_ = client;
    if (on_) {
        registerPorts();
        load();
    }
}

// Without a process callback the slots are this thread's alone.
void JackSound::clientClosed()
{
    client_ = nullptr;
    std::ranges::for_each(ports_, [](auto& port) { port = nullptr; });
    delete handedOver_.exchange(nullptr);
    delete retired_.exchange(nullptr);
    delete std::exchange(playing_, nullptr);
    retiring_.stop();
    ++generation_;
}

std::array<std::string, 2> JackSound::fullPortNames() const
{
    std::array<std::string, 2> names;
    for (std::size_t i = 0; i < ports_.size(); ++i) {
        if (jack_port_t* const port = ports_[i])
            names[i] = jack_port_name(port);
    }
    return names;
}

void JackSound::switchOn(const std::string& soundfontPath, LoadedNotice loaded)
{
    on_ = true;
    soundfontPath_ = soundfontPath;
    loaded_ = std::move(loaded);
    if (client_ == nullptr)
        return;
    registerPorts();
    load();
}

void JackSound::switchOff()
{
    on_ = false;
    ++generation_;
    if (client_ != nullptr)
        handOver(nullptr);
}

void JackSound::setVolume(double gain)
{
    gain_ = static_cast<float>(std::clamp(gain, 0.0, 1.0));
}

void JackSound::selectInstrument(int bank, int program)
{
    choose(static_cast<std::uint64_t>(bank & 0xffff) << 16 | static_cast<std::uint64_t>(program & 0xffff));
}

void JackSound::followProgramChanges()
{
    choose(programChangesChoose);
}

void JackSound::choose(std::uint64_t instrument)
{
    const std::uint64_t count = (instrument_.load() >> 32) + 1;
    instrument_ = count << 32 | instrument;
}

void JackSound::registerPorts()
{
    bool added = false;
    for (std::size_t i = 0; i < ports_.size(); ++i) {
        if (ports_[i] != nullptr)
            continue;
        ports_[i] = jack_port_register(client_, portNames[i], JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput, 0);
        added = added || ports_[i] != nullptr;
    }
    if (added && portsAdded_)
        portsAdded_();
}

void JackSound::load()
{
    const std::uint64_t generation = ++generation_;
    const double rate = jack_get_sample_rate(client_);
    loader_.start([this, generation, rate, path = soundfontPath_] {
        auto loading = std::make_shared<JackSynth::Loading>(JackSynth::load(path, rate));
        QMetaObject::invokeMethod(
            &context_, [this, generation, loading] { loadFinished(generation, loading); }, Qt::QueuedConnection);
    });
}

void JackSound::loadFinished(std::uint64_t generation, const std::shared_ptr<JackSynth::Loading>& loading)
{
    if (generation != generation_ || client_ == nullptr)
        return;
    if (loading->synth)
        handOver(std::move(loading->synth));
    if (loaded_)
        loaded_({loading->problem, loading->instruments});
}

// A synth handed over before and not yet taken never played: it goes
// straight back.
void JackSound::handOver(std::unique_ptr<JackSynth> synth)
{
    delete handedOver_.exchange(new Playing{std::move(synth)});
    retiring_.start();
}

void JackSound::freeRetired()
{
    delete retired_.exchange(nullptr);
    if (handedOver_.load() == nullptr && retired_.load() == nullptr)
        retiring_.stop();
}

// Real-time thread from here on.
void JackSound::render(const MidiBuffers& midi, jack_nframes_t frames) noexcept
{
    std::array<float*, 2> out{};
    for (std::size_t i = 0; i < ports_.size(); ++i) {
        if (jack_port_t* const port = ports_[i])
            out[i] = static_cast<float*>(jack_port_get_buffer(port, frames));
    }
    if (out[0] == nullptr || out[1] == nullptr)
        return;
    takeHandedOver();
    if (playing_ == nullptr || !playing_->synth) {
        std::fill_n(out[0], frames, 0.0f);
        std::fill_n(out[1], frames, 0.0f);
        return;
    }
    applyInstrument();
    renderPieces(midi, out[0], out[1], frames);
}

// Only once the one it replaced before has been freed: the slot back holds
// one.
void JackSound::takeHandedOver() noexcept
{
    if (retired_.load(std::memory_order_acquire) != nullptr)
        return;
    Playing* const next = handedOver_.exchange(nullptr, std::memory_order_acq_rel);
    if (next == nullptr)
        return;
    retired_.store(std::exchange(playing_, next), std::memory_order_release);
    // A new synth plays the instrument chosen last.
    appliedInstrument_ = noInstrument;
}

void JackSound::applyInstrument() noexcept
{
    const std::uint64_t chosen = instrument_.load(std::memory_order_relaxed);
    if (chosen == appliedInstrument_)
        return;
    appliedInstrument_ = chosen;
    if ((chosen & programChangesChoose) == programChangesChoose)
        playing_->synth->resetPrograms();
    else
        playing_->synth->selectInstrument(static_cast<int>(chosen >> 16 & 0xffff), static_cast<int>(chosen & 0xffff));
}

// Each message plays from its own frame: the synth renders up to it first.
void JackSound::renderPieces(const MidiBuffers& midi, float* left, float* right, jack_nframes_t frames) noexcept
{
    JackSynth& synth = *playing_->synth;
    const float gain = gain_.load(std::memory_order_relaxed);
    std::array<MidiCursor, 2> cursors{MidiCursor(midi[0]), MidiCursor(midi[1])};
    jack_nframes_t done = 0;
    while (true) {
        MidiCursor* earliest = nullptr;
        for (auto& cursor : cursors) {
            if (cursor.hasEvent() && (earliest == nullptr || cursor.event.time < earliest->event.time))
                earliest = &cursor;
        }
        if (earliest == nullptr)
            break;
        const jack_nframes_t at = std::min(earliest->event.time, frames);
        if (at > done) {
            synth.render(left + done, right + done, at - done, gain);
            done = at;
        }
        synth.play(std::span(earliest->event.buffer, earliest->event.size));
        earliest->next();
    }
    synth.render(left + done, right + done, frames - done, gain);
}
