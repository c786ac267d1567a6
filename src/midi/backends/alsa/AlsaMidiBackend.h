#pragma once

#include "midi/DestinationIdRegistry.h"
#include "midi/MidiBackend.h"

#include <alsa/asoundlib.h>

#include <QSocketNotifier>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// One ALSA sequencer client with two ports: the virtual source, which other
// programs subscribe to, and the output port, whose messages are addressed
// to the chosen destination. Destinations are the writable, subscribable
// ports of other clients. A hidden third port listens to the system's
// announcements; the sequencer's descriptors are watched by the main
// thread's event loop, so nothing of this backend runs on another thread.
// Messages are delivered directly, without a queue.
class AlsaMidiBackend final : public MidiBackend {
public:
    AlsaMidiBackend() = default;
    ~AlsaMidiBackend() override;
    AlsaMidiBackend(const AlsaMidiBackend&) = delete;
    AlsaMidiBackend& operator=(const AlsaMidiBackend&) = delete;

    // Whether the ALSA sequencer can be opened.
    static bool sequencerAnswers();

    std::optional<MidiError> openClient(const std::string& name) override;
    std::optional<MidiError> createOutputPort(const std::string& name) override;
    std::optional<MidiError> createVirtualSource(const std::string& name) override;
    void close() override;

    MidiDestinations destinations() override;
    void setOutputDestination(quint32 id) override;
    void keepConnections(ConnectionMemory::Connections remembered, ConnectionsChanged changed) override;

    bool sendFromOutputPort(Message message) override;
    bool sendFromVirtualSource(Message message) override;

private:
    std::optional<MidiError> listenToAnnouncements();
    void readAnnouncements();
    bool deliver(int port, const snd_seq_addr_t* destination, Message message);
    // Calls `visit(fullName, address)` for each destination port of another client.
    void forEachDestination(const std::function<void(const std::string&, const snd_seq_addr_t&)>& visit);
    std::optional<snd_seq_addr_t> destinationNamed(const std::string& fullName);
    ConnectionMemory::Peers virtualSourceSubscribers();
    void keepVirtualSourceSubscriptions();

    snd_seq_t* sequencer_ = nullptr;
    snd_midi_event_t* encoder_ = nullptr;
    int outputPort_ = -1;
    int virtualPort_ = -1;
    std::vector<std::unique_ptr<QSocketNotifier>> notifiers_;
    DestinationIdRegistry ids_;
    std::unordered_map<quint32, snd_seq_addr_t> addresses_;
    quint32 outputDestination_ = 0;
    // Others subscribe to the virtual source only: the output port addresses
    // the chosen destination directly.
    std::unique_ptr<ConnectionKeeper> connectionKeeper_;
};
