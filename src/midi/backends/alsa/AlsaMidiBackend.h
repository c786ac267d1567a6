#pragma once

#include "midi/backends/alsa/AlsaLaterTags.h"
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
// Messages sent now are delivered directly, without a queue; those sent
// later wait on a queue of the client's own, started when it opens, under
// real-time stamps, where the sequencer's timer dispatches them and they
// can still be taken back. Without a queue (the sequencer has none left)
// it keeps no timeline.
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

    bool keepsTimeline() const override { return queue_ >= 0; }
    bool sendLater(Port port, Message message, LaterId id, std::chrono::microseconds delay) override;
    bool cancelLater(Port port, LaterId id, Message instead) override;
    void cancelAllLater() override;

private:
    using Time = AlsaLaterTags::Time;

    std::optional<MidiError> startQueue(const std::string& name);
    void freeQueue();
    // The queue's clock now; nullopt when the sequencer does not tell.
    std::optional<Time> queueTime();
    bool removeWaiting(AlsaLaterTags::Tag tag);
    std::optional<MidiError> listenToAnnouncements();
    void readAnnouncements();
    // Where a message from `port` goes; nullopt while the chosen
    // destination is away.
    std::optional<snd_seq_addr_t> destinationOf(Port port) const;
    // The message as an event from `port` to `destination`; nullopt when
    // the client is closed or the message is none the encoder knows.
    std::optional<snd_seq_event_t> eventFor(Port port, const snd_seq_addr_t& destination, Message message);
    bool sendNow(Port port, Message message);
    // Calls `visit(fullName, address)` for each destination port of another client.
    void forEachDestination(const std::function<void(const std::string&, const snd_seq_addr_t&)>& visit);
    std::optional<snd_seq_addr_t> destinationNamed(const std::string& fullName);
    ConnectionMemory::Peers virtualSourceSubscribers();
    void keepVirtualSourceSubscriptions();

    snd_seq_t* sequencer_ = nullptr;
    snd_midi_event_t* encoder_ = nullptr;
    int outputPort_ = -1;
    int virtualPort_ = -1;
    int queue_ = -1;
    AlsaLaterTags laterTags_;
    std::vector<std::unique_ptr<QSocketNotifier>> notifiers_;
    DestinationIdRegistry ids_;
    std::unordered_map<quint32, snd_seq_addr_t> addresses_;
    quint32 outputDestination_ = 0;
    // Others subscribe to the virtual source only: the output port addresses
    // the chosen destination directly.
    std::unique_ptr<ConnectionKeeper> connectionKeeper_;
};
