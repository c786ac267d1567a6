#include "AlsaTestPeer.h"

#include <poll.h>

#include <algorithm>
#include <array>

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

std::string AlsaTestPeer::clientName() const
{
    snd_seq_client_info_t* info = nullptr;
    snd_seq_client_info_malloc(&info);
    snd_seq_get_client_info(sequencer_, info);
    std::string name = snd_seq_client_info_get_name(info);
    snd_seq_client_info_free(info);
    return name;
}

int AlsaTestPeer::addInput(const std::string& port)
{
    return snd_seq_create_simple_port(sequencer_, port.c_str(), SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE,
                                      SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
}

void AlsaTestPeer::removeInput(int port)
{
    snd_seq_delete_simple_port(sequencer_, port);
}

bool AlsaTestPeer::subscribeTo(const std::string& clientName, const std::string& portName, int port)
{
    const auto source = addressOf(clientName, portName);
    return source && snd_seq_connect_from(sequencer_, port, source->client, source->port) == 0;
}

std::optional<AlsaTestPeer::Message> AlsaTestPeer::nextMessage(std::chrono::milliseconds timeout)
{
    snd_seq_event_t* event = nullptr;
    if (snd_seq_event_input_pending(sequencer_, 1) == 0) {
        std::array<pollfd, 4> descriptors{};
        const int count = snd_seq_poll_descriptors(sequencer_, descriptors.data(), descriptors.size(), POLLIN);
        if (poll(descriptors.data(), static_cast<nfds_t>(count), static_cast<int>(timeout.count())) <= 0)
            return std::nullopt;
    }
    if (snd_seq_event_input(sequencer_, &event) < 0 || event == nullptr)
        return std::nullopt;
    std::array<unsigned char, 16> bytes{};
    snd_midi_event_reset_decode(decoder_);
    const long size = snd_midi_event_decode(decoder_, bytes.data(), static_cast<long>(bytes.size()), event);
    return Message{event->dest.port, std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + std::max(size, 0L))};
}

std::optional<snd_seq_addr_t> AlsaTestPeer::addressOf(const std::string& clientName, const std::string& portName) const
{
    snd_seq_client_info_t* client = nullptr;
    snd_seq_port_info_t* port = nullptr;
    snd_seq_client_info_malloc(&client);
    snd_seq_port_info_malloc(&port);
    std::optional<snd_seq_addr_t> found;
    snd_seq_client_info_set_client(client, -1);
    while (!found && snd_seq_query_next_client(sequencer_, client) >= 0) {
        if (clientName != snd_seq_client_info_get_name(client))
            continue;
        snd_seq_port_info_set_client(port, snd_seq_client_info_get_client(client));
        snd_seq_port_info_set_port(port, -1);
        while (!found && snd_seq_query_next_port(sequencer_, port) >= 0) {
            if (portName == snd_seq_port_info_get_name(port))
                found = *snd_seq_port_info_get_addr(port);
        }
    }
    snd_seq_port_info_free(port);
    snd_seq_client_info_free(client);
    return found;
}
