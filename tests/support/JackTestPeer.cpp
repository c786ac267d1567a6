#include "JackTestPeer.h"

#include <jack/metadata.h>
#include <jack/midiport.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

template <typename Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    while (!condition()) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
}

} // namespace

JackTestPeer::JackTestPeer(const std::string& clientName) : received_(jack_ringbuffer_create(1 << 16))
{
    jack_status_t status{};
    client_ = jack_client_open(clientName.c_str(),
                               static_cast<jack_options_t>(JackNoStartServer | JackUseExactName), &status);
    if (client_ == nullptr)
        return;
    jack_set_process_callback(client_, &process, this);
    if (jack_activate(client_) != 0) {
        jack_client_close(client_);
        client_ = nullptr;
    }
}

JackTestPeer::~JackTestPeer()
{
    if (client_ != nullptr) {
        for (const auto& port : ports_) {
            if (port != nullptr)
                forgetProperties(port);
        }
        jack_client_close(client_);
    }
    jack_ringbuffer_free(received_);
}

// JACK hands a removed port's id, and with it its metadata, to the next
// port registered, so a peer that leaves its pretty names behind renames
// somebody else's port.
void JackTestPeer::forgetProperties(const jack_port_t* port)
{
    jack_remove_properties(client_, jack_port_uuid(port));
}

std::string JackTestPeer::fullName(const std::string& port) const
{
    return std::string(jack_get_client_name(client_)) + ":" + port;
}

bool JackTestPeer::addInput(const std::string& port)
{
    const auto free = std::find(names_.begin(), names_.end(), std::string());
    if (free == names_.end())
        return false;
    jack_port_t* const registered =
        jack_port_register(client_, port.c_str(), JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    if (registered == nullptr)
        return false;
    *free = port;
    ports_[static_cast<std::size_t>(free - names_.begin())] = registered;
    return true;
}

// The slot is emptied first and the port unregistered only once the process
// callback can no longer hold it.
void JackTestPeer::removeInput(const std::string& port)
{
    const int slot = slotOf(port);
    if (slot < 0)
        return;
    jack_port_t* const removed = ports_[static_cast<std::size_t>(slot)].exchange(nullptr);
    waitForCycles(2, std::chrono::seconds(2));
    forgetProperties(removed);
    jack_port_unregister(client_, removed);
    collect();
    names_[static_cast<std::size_t>(slot)].clear();
}

bool JackTestPeer::setPrettyName(const std::string& port, const std::string& prettyName)
{
    jack_port_t* const found = portNamed(port);
    return found != nullptr &&
           jack_set_property(client_, jack_port_uuid(found), JACK_METADATA_PRETTY_NAME, prettyName.c_str(),
                             "text/plain") == 0;
}

bool JackTestPeer::setAlias(const std::string& port, const std::string& alias)
{
    jack_port_t* const found = portNamed(port);
    return found != nullptr && jack_port_set_alias(found, alias.c_str()) == 0;
}

// A connection made already counts: asked again after a refusal, JACK
// answers that it exists.
bool JackTestPeer::connectFrom(const std::string& sourcePort, const std::string& port)
{
    const int result = jack_connect(client_, sourcePort.c_str(), fullName(port).c_str());
    return result == 0 || result == EEXIST;
}

bool JackTestPeer::connectFrom(const std::string& sourcePort, const std::string& port,
                               std::chrono::milliseconds timeout)
{
    return waitUntil([&] { return connectFrom(sourcePort, port); }, timeout);
}

bool JackTestPeer::disconnectFrom(const std::string& sourcePort, const std::string& port)
{
    return jack_disconnect(client_, sourcePort.c_str(), fullName(port).c_str()) == 0;
}

bool JackTestPeer::waitForConnection(const std::string& port, std::chrono::milliseconds timeout)
{
    jack_port_t* const found = portNamed(port);
    return found != nullptr && waitUntil([&] { return jack_port_connected(found) > 0; }, timeout) &&
           waitForCycles(2, timeout);
}

bool JackTestPeer::waitForMessages(std::size_t count, std::chrono::milliseconds timeout)
{
    return waitUntil([&] { return messages().size() >= count; }, timeout);
}

bool JackTestPeer::waitForQuiet(std::chrono::milliseconds timeout)
{
    return waitForCycles(2, timeout);
}

void JackTestPeer::holdNextCycle(std::chrono::milliseconds duration)
{
    holdMicroseconds_ = std::chrono::duration_cast<std::chrono::microseconds>(duration).count();
}

bool JackTestPeer::waitUntilHolding(std::chrono::milliseconds timeout)
{
    return waitUntil([&] { return holding_.load(); }, timeout);
}

bool JackTestPeer::waitForCycles(std::uint64_t count, std::chrono::milliseconds timeout) const
{
    const std::uint64_t target = cycles_ + count;
    return waitUntil([&] { return cycles_ >= target; }, timeout);
}

bool JackTestPeer::addAudioInput(const std::string& port)
{
    const auto free = std::find(audioNames_.begin(), audioNames_.end(), std::string());
    if (free == audioNames_.end())
        return false;
    jack_port_t* const registered =
        jack_port_register(client_, port.c_str(), JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0);
    if (registered == nullptr)
        return false;
    *free = port;
    audioPorts_[static_cast<std::size_t>(free - audioNames_.begin())] = registered;
    return true;
}

void JackTestPeer::recordAudio(std::size_t frames)
{
    for (auto& samples : audio_)
        samples.assign(frames, 0.0f);
    // One cycle more for a last one cut short.
    audioCycles_.assign(frames / std::max<jack_nframes_t>(jack_get_buffer_size(client_), 1) + 1, {});
    recordedCycles_ = 0;
    recorded_ = 0;
    recording_.store(true, std::memory_order_release);
}

bool JackTestPeer::waitForRecording(std::chrono::milliseconds timeout) const
{
    return waitUntil([&] { return !recording_.load(std::memory_order_acquire); }, timeout);
}

JackTestPeer::AudioRecording JackTestPeer::recording(const std::string& port) const
{
    const auto found = std::find(audioNames_.begin(), audioNames_.end(), port);
    if (found == audioNames_.end() || port.empty())
        return {};
    const std::vector<Cycle> cycles(audioCycles_.begin(),
                                    audioCycles_.begin() + static_cast<std::ptrdiff_t>(recordedCycles_));
    return {cycles.empty() ? 0 : cycles.front().firstFrame,
            audio_[static_cast<std::size_t>(found - audioNames_.begin())], cycles};
}

// A cycle beyond the slots (the period shortened meanwhile) is recorded,
// but not stamped.
void JackTestPeer::recordCycle(jack_nframes_t frames, const Cycle& cycle)
{
    if (!recording_.load(std::memory_order_acquire))
        return;
    const std::size_t done = recorded_;
    if (recordedCycles_ < audioCycles_.size())
        audioCycles_[recordedCycles_++] = cycle;
    const std::size_t length = std::min<std::size_t>(frames, audio_[0].size() - done);
    for (std::size_t slot = 0; slot < maxAudioPorts; ++slot) {
        if (jack_port_t* const port = audioPorts_[slot]) {
            const auto* const samples = static_cast<const float*>(jack_port_get_buffer(port, frames));
            std::copy_n(samples, length, audio_[slot].begin() + static_cast<std::ptrdiff_t>(done));
        }
    }
    recorded_ = done + length;
    if (done + length == audio_[0].size())
        recording_.store(false, std::memory_order_release);
}

int JackTestPeer::slotOf(const std::string& port) const
{
    const auto found = std::find(names_.begin(), names_.end(), port);
    return found == names_.end() || port.empty() ? -1 : static_cast<int>(found - names_.begin());
}

jack_port_t* JackTestPeer::portNamed(const std::string& port) const
{
    if (const int slot = slotOf(port); slot >= 0)
        return ports_[static_cast<std::size_t>(slot)];
    const auto audio = std::find(audioNames_.begin(), audioNames_.end(), port);
    return audio == audioNames_.end() || port.empty() ? nullptr
                                                      : audioPorts_[static_cast<std::size_t>(audio - audioNames_.begin())].load();
}

void JackTestPeer::collect()
{
    Record record{};
    while (jack_ringbuffer_read_space(received_) >= sizeof record) {
        jack_ringbuffer_read(received_, reinterpret_cast<char*>(&record), sizeof record);
        keep({names_[record.slot],
                             std::vector<std::uint8_t>(record.bytes.begin(), record.bytes.begin() + record.size),
                             record.time, record.frame, record.cycleFrame});
    }
}

int JackTestPeer::process(jack_nframes_t frames, void* self)
{
    auto& peer = *static_cast<JackTestPeer*>(self);
    if (const auto hold = peer.holdMicroseconds_.exchange(0); hold > 0) {
        peer.holding_ = true;
        std::this_thread::sleep_for(std::chrono::microseconds(hold));
        peer.holding_ = false;
    }
    const jack_time_t now = jack_get_time();
    const jack_nframes_t cycleStart = jack_last_frame_time(peer.client_);
    for (std::size_t slot = 0; slot < maxPorts; ++slot) {
        jack_port_t* const port = peer.ports_[slot];
        if (port == nullptr)
            continue;
        void* const buffer = jack_port_get_buffer(port, frames);
        const std::uint32_t count = jack_midi_get_event_count(buffer);
        for (std::uint32_t i = 0; i < count; ++i) {
            jack_midi_event_t event;
            if (jack_midi_event_get(&event, buffer, i) != 0)
                continue;
            Record record{now, cycleStart, cycleStart + event.time, static_cast<std::uint8_t>(slot),
                          static_cast<std::uint8_t>(std::min<std::size_t>(event.size, 6)), {}};
            std::copy_n(event.buffer, record.size, record.bytes.begin());
            if (jack_ringbuffer_write_space(peer.received_) >= sizeof record)
                jack_ringbuffer_write(peer.received_, reinterpret_cast<const char*>(&record), sizeof record);
        }
    }
    peer.recordCycle(frames, {now, cycleStart});
    ++peer.cycles_;
    return 0;
}
