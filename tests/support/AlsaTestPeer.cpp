#include "AlsaTestPeer.h"

#include <poll.h>

#include <algorithm>
#include <array>
#include <cerrno>

AlsaTestPeer::AlsaTestPeer(const std::string& clientName)
{
    if (snd_seq_open(&sequencer_, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) < 0) {
        sequencer_ = nullptr;
        return;
    }
    snd_seq_set_client_name(sequencer_, clientName.c_str());
    snd_midi_event_new(256, &decoder_);
    snd_midi_event_no_status(decoder_, 1);
}

AlsaTestPeer::~AlsaTestPeer()
{
    if (decoder_ != nullptr)
        snd_midi_event_free(decoder_);
    if (sequencer_ != nullptr)
        snd_seq_close(sequencer_);
}

std::string AlsaTestPeer::fullName(const std::string& port) const
{
    snd_seq_client_info_t* info = nullptr;
    snd_seq_client_info_malloc(&info);
    snd_seq_get_client_info(sequencer_, info);
    std::string name = std::string(snd_seq_client_info_get_name(info)) + ":" + port;
    snd_seq_client_info_free(info);
    return name;
}

bool AlsaTestPeer::addInput(const std::string& port)
{
    const int number =
        snd_seq_create_simple_port(sequencer_, port.c_str(), SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE,
                                   SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    if (number < 0)
        return false;
    ports_[number] = port;
    return true;
}

// What reached the port before it goes keeps the port's name.
void AlsaTestPeer::removeInput(const std::string& port)
{
    const auto number = portNumber(port);
    if (!number)
        return;
    collect();
    snd_seq_delete_simple_port(sequencer_, *number);
    ports_.erase(*number);
}

// The sequencer knows a port as soon as its client made it, so one attempt
// answers.
bool AlsaTestPeer::connectFrom(const std::string& sourcePort, const std::string& port,
                               std::chrono::milliseconds /*timeout*/)
{
    const auto source = addressOf(sourcePort);
    const auto number = portNumber(port);
    if (!source || !number || snd_seq_connect_from(sequencer_, *number, source->client, source->port) != 0)
        return false;
    senders_.insert(source->client);
    return true;
}

bool AlsaTestPeer::waitForConnection(const std::string& port, std::chrono::milliseconds /*timeout*/)
{
    return portNumber(port).has_value();
}

bool AlsaTestPeer::waitForMessages(std::size_t count, std::chrono::milliseconds timeout)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + timeout;
    while (messages().size() < count) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || !waitForInput(left))
            return messages().size() >= count;
    }
    return true;
}

bool AlsaTestPeer::waitForQuiet(std::chrono::milliseconds timeout)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + timeout;
    while (sendersQueuesHoldEvents()) {
        if (Clock::now() >= deadline)
            return false;
        waitForInput(std::chrono::milliseconds(1));
    }
    collect();
    return true;
}

bool AlsaTestPeer::sendersQueuesHoldEvents() const
{
    snd_seq_system_info_t* system = nullptr;
    snd_seq_queue_info_t* info = nullptr;
    snd_seq_queue_status_t* status = nullptr;
    snd_seq_system_info_malloc(&system);
    snd_seq_queue_info_malloc(&info);
    snd_seq_queue_status_malloc(&status);
    bool holding = false;
    if (system != nullptr && info != nullptr && status != nullptr && snd_seq_system_info(sequencer_, system) == 0) {
        for (int queue = 0; queue < snd_seq_system_info_get_queues(system) && !holding; ++queue) {
            holding = snd_seq_get_queue_info(sequencer_, queue, info) == 0 &&
                      senders_.contains(snd_seq_queue_info_get_owner(info)) &&
                      snd_seq_get_queue_status(sequencer_, queue, status) == 0 &&
                      snd_seq_queue_status_get_events(status) > 0;
        }
    }
    snd_seq_queue_status_free(status);
    snd_seq_queue_info_free(info);
    snd_seq_system_info_free(system);
    return holding;
}

bool AlsaTestPeer::waitForInput(std::chrono::milliseconds timeout) const
{
    std::array<pollfd, 4> descriptors{};
    const int count = snd_seq_poll_descriptors(sequencer_, descriptors.data(), descriptors.size(), POLLIN);
    return poll(descriptors.data(), static_cast<nfds_t>(count), static_cast<int>(timeout.count())) > 0;
}

// Events that are no MIDI message, such as the sequencer's own notices, are
// left out.
void AlsaTestPeer::collect()
{
    for (;;) {
        snd_seq_event_t* event = nullptr;
        const int result = snd_seq_event_input(sequencer_, &event);
        if (result == -ENOSPC)
            continue;
        if (result < 0 || event == nullptr)
            return;
        std::array<unsigned char, 16> bytes{};
        snd_midi_event_reset_decode(decoder_);
        const long size = snd_midi_event_decode(decoder_, bytes.data(), static_cast<long>(bytes.size()), event);
        const auto port = ports_.find(event->dest.port);
        if (size > 0 && port != ports_.end())
            keep({port->second, std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + size)});
    }
}

std::optional<int> AlsaTestPeer::portNumber(const std::string& port) const
{
    const auto found =
        std::find_if(ports_.begin(), ports_.end(), [&](const auto& entry) { return entry.second == port; });
    return found == ports_.end() ? std::nullopt : std::optional(found->first);
}

std::optional<snd_seq_addr_t> AlsaTestPeer::addressOf(const std::string& fullName) const
{
    snd_seq_client_info_t* client = nullptr;
    snd_seq_port_info_t* port = nullptr;
    snd_seq_client_info_malloc(&client);
    snd_seq_port_info_malloc(&port);
    std::optional<snd_seq_addr_t> found;
    snd_seq_client_info_set_client(client, -1);
    while (!found && snd_seq_query_next_client(sequencer_, client) >= 0) {
        const std::string clientName = snd_seq_client_info_get_name(client);
        snd_seq_port_info_set_client(port, snd_seq_client_info_get_client(client));
        snd_seq_port_info_set_port(port, -1);
        while (!found && snd_seq_query_next_port(sequencer_, port) >= 0) {
            if (fullName == clientName + ":" + snd_seq_port_info_get_name(port))
                found = *snd_seq_port_info_get_addr(port);
        }
    }
    snd_seq_port_info_free(port);
    snd_seq_client_info_free(client);
    return found;
}
