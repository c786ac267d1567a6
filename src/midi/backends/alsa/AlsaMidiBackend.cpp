#include "midi/backends/alsa/AlsaMidiBackend.h"

#include "midi/MidiLog.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace {

// The longest message the encoder assembles; TAVRO sends three bytes.
constexpr std::size_t encoderBytes = 256;

MidiError alsaError(MidiErrorCode code, int result, const char* step)
{
    return {code, result, std::string(step) + ": " + snd_strerror(result)};
}

int createPort(snd_seq_t* sequencer, const std::string& name, unsigned int capabilities)
{
    return snd_seq_create_simple_port(sequencer, name.c_str(), capabilities,
                                      SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
}

bool isDestination(const snd_seq_port_info_t* port)
{
    const unsigned int capabilities = snd_seq_port_info_get_capability(port);
    constexpr unsigned int wanted = SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;
    return (capabilities & wanted) == wanted && (capabilities & SND_SEQ_PORT_CAP_NO_EXPORT) == 0;
}

template <typename Info, int (*allocate)(Info**), void (*release)(Info*)>
struct AlsaInfo {
    AlsaInfo() { allocate(&info); }
    ~AlsaInfo() { release(info); }
    AlsaInfo(const AlsaInfo&) = delete;
    AlsaInfo& operator=(const AlsaInfo&) = delete;
    Info* info = nullptr;
};

using ClientInfo = AlsaInfo<snd_seq_client_info_t, snd_seq_client_info_malloc, snd_seq_client_info_free>;
using PortInfo = AlsaInfo<snd_seq_port_info_t, snd_seq_port_info_malloc, snd_seq_port_info_free>;
using SubscriptionQuery =
    AlsaInfo<snd_seq_query_subscribe_t, snd_seq_query_subscribe_malloc, snd_seq_query_subscribe_free>;
using QueueStatus = AlsaInfo<snd_seq_queue_status_t, snd_seq_queue_status_malloc, snd_seq_queue_status_free>;
using RemoveEvents = AlsaInfo<snd_seq_remove_events_t, snd_seq_remove_events_malloc, snd_seq_remove_events_free>;

AlsaLaterTags::Time timeOf(const snd_seq_real_time_t& time)
{
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

snd_seq_real_time_t realTime(AlsaLaterTags::Time time)
{
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    return {static_cast<unsigned int>(seconds.count()), static_cast<unsigned int>((time - seconds).count())};
}

// Ports are named as the destination list names them: "client:port".
std::optional<std::string> fullNameOf(snd_seq_t* sequencer, const snd_seq_addr_t& address)
{
    ClientInfo client;
    PortInfo port;
    if (snd_seq_get_any_client_info(sequencer, address.client, client.info) < 0 ||
        snd_seq_get_any_port_info(sequencer, address.client, address.port, port.info) < 0)
        return std::nullopt;
    return std::string(snd_seq_client_info_get_name(client.info)) + ":" + snd_seq_port_info_get_name(port.info);
}

} // namespace

AlsaMidiBackend::~AlsaMidiBackend()
{
    close();
}

bool AlsaMidiBackend::sequencerAnswers()
{
    snd_seq_t* probe = nullptr;
    if (snd_seq_open(&probe, "default", SND_SEQ_OPEN_OUTPUT, SND_SEQ_NONBLOCK) < 0)
        return false;
    snd_seq_close(probe);
    return true;
}

std::optional<MidiError> AlsaMidiBackend::openClient(const std::string& name)
{
    // Non-blocking both ways: reading announcements must not stall the
    // event loop, and a full output pool drops a message rather than wait.
    if (const int result = snd_seq_open(&sequencer_, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK); result < 0) {
        sequencer_ = nullptr;
        return alsaError(MidiErrorCode::clientFailed, result, "snd_seq_open");
    }
    auto error = [&]() -> std::optional<MidiError> {
        if (const int result = snd_seq_set_client_name(sequencer_, name.c_str()); result < 0)
            return alsaError(MidiErrorCode::clientFailed, result, "snd_seq_set_client_name");
        if (auto queueError = startQueue(name)) {
            qCWarning(lcMidi).noquote() << QString::fromStdString(queueError->message)
                                        << "- strummed notes wait on the main thread's timers";
            freeQueue();
        }
        if (const int result = snd_midi_event_new(encoderBytes, &encoder_); result < 0)
            return alsaError(MidiErrorCode::clientFailed, result, "snd_midi_event_new");
        return listenToAnnouncements();
    }();
    if (error)
        close();
    return error;
}

// The queue runs from the start: what is sent later is stamped with a time
// on its clock. The start goes out directly, as every message does, so it
// is in effect before the first message is sent later. The sequencer has
// few queues for all its clients; without one the client works all the
// same and keeps no timeline.
std::optional<MidiError> AlsaMidiBackend::startQueue(const std::string& name)
{
    queue_ = snd_seq_alloc_named_queue(sequencer_, name.c_str());
    if (queue_ < 0)
        return alsaError(MidiErrorCode::clientFailed, std::exchange(queue_, -1), "snd_seq_alloc_named_queue");
    snd_seq_event_t start;
    snd_seq_ev_clear(&start);
    snd_seq_ev_set_direct(&start);
    snd_seq_ev_set_queue_start(&start, queue_);
    if (const int result = snd_seq_event_output_direct(sequencer_, &start); result < 0)
        return alsaError(MidiErrorCode::clientFailed, result, "starting the queue");
    return std::nullopt;
}

// Should this fail, closing the client frees its queue all the same.
void AlsaMidiBackend::freeQueue()
{
    if (queue_ >= 0 && snd_seq_free_queue(sequencer_, queue_) < 0)
        qCWarning(lcMidi) << "The ALSA sequencer did not free TAVRO's queue";
    queue_ = -1;
}

// The announcements arrive at a port of ours that nobody else may connect
// to, subscribed to the system's announce port.
std::optional<MidiError> AlsaMidiBackend::listenToAnnouncements()
{
    const int port =
        createPort(sequencer_, "TAVRO Announcements", SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_NO_EXPORT);
    if (port < 0)
        return alsaError(MidiErrorCode::clientFailed, port, "snd_seq_create_simple_port");
    if (const int result = snd_seq_connect_from(sequencer_, port, SND_SEQ_CLIENT_SYSTEM, SND_SEQ_PORT_SYSTEM_ANNOUNCE);
        result < 0)
        return alsaError(MidiErrorCode::clientFailed, result, "snd_seq_connect_from");
    const int count = snd_seq_poll_descriptors_count(sequencer_, POLLIN);
    std::vector<pollfd> descriptors(static_cast<std::size_t>(std::max(count, 0)));
    const int filled = snd_seq_poll_descriptors(sequencer_, descriptors.data(), static_cast<unsigned int>(count), POLLIN);
    for (int i = 0; i < filled; ++i) {
        auto notifier = std::make_unique<QSocketNotifier>(descriptors[static_cast<std::size_t>(i)].fd,
                                                          QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, notifier.get(), [this] { readAnnouncements(); });
        notifiers_.push_back(std::move(notifier));
    }
    return std::nullopt;
}

std::optional<MidiError> AlsaMidiBackend::createOutputPort(const std::string& name)
{
    // Its messages are addressed to one destination, so nobody subscribes.
    outputPort_ = createPort(sequencer_, name, SND_SEQ_PORT_CAP_READ);
    if (outputPort_ < 0)
        return alsaError(MidiErrorCode::outputPortFailed, std::exchange(outputPort_, -1), "snd_seq_create_simple_port");
    return std::nullopt;
}

std::optional<MidiError> AlsaMidiBackend::createVirtualSource(const std::string& name)
{
    virtualPort_ = createPort(sequencer_, name, SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ);
    if (virtualPort_ < 0)
        return alsaError(MidiErrorCode::virtualSourceFailed, std::exchange(virtualPort_, -1),
                         "snd_seq_create_simple_port");
    // The subscriptions it had are made again before the first note.
    keepVirtualSourceSubscriptions();
    return std::nullopt;
}

void AlsaMidiBackend::close()
{
    notifiers_.clear();
    if (connectionKeeper_)
        connectionKeeper_->portsClosed();
    if (sequencer_ != nullptr) {
        // Nothing that waits may sound after the notes were silenced.
        cancelAllLater();
        freeQueue();
        for (int* port : {&outputPort_, &virtualPort_}) {
            if (*port >= 0)
                snd_seq_delete_simple_port(sequencer_, *port);
            *port = -1;
        }
        snd_seq_close(sequencer_);
        sequencer_ = nullptr;
    }
    if (encoder_ != nullptr)
        snd_midi_event_free(encoder_);
    encoder_ = nullptr;
}

// Every event on the announce port is a change of some client, port or
// subscription, and an overrun means changes were lost: either way the list
// is built again, once for everything that is waiting.
void AlsaMidiBackend::readAnnouncements()
{
    bool changed = false;
    snd_seq_event_t* event = nullptr;
    for (;;) {
        const int result = snd_seq_event_input(sequencer_, &event);
        if (result < 0 && result != -ENOSPC)
            break;
        changed = true;
    }
    if (!changed)
        return;
    keepVirtualSourceSubscriptions();
    notifyDestinationsChanged();
}

MidiDestinations AlsaMidiBackend::destinations()
{
    MidiDestinations found;
    addresses_.clear();
    forEachDestination([&](const std::string& fullName, const snd_seq_addr_t& address) {
        const quint32 id = ids_.idFor(fullName);
        addresses_[id] = address;
        found.push_back({id, QString::fromStdString(fullName)});
    });
    return found;
}

void AlsaMidiBackend::forEachDestination(
    const std::function<void(const std::string&, const snd_seq_addr_t&)>& visit)
{
    if (sequencer_ == nullptr)
        return;
    const int self = snd_seq_client_id(sequencer_);
    ClientInfo client;
    PortInfo port;
    snd_seq_client_info_set_client(client.info, -1);
    while (snd_seq_query_next_client(sequencer_, client.info) >= 0) {
        const int clientId = snd_seq_client_info_get_client(client.info);
        if (clientId == SND_SEQ_CLIENT_SYSTEM || clientId == self)
            continue;
        const std::string clientName = snd_seq_client_info_get_name(client.info);
        snd_seq_port_info_set_client(port.info, clientId);
        snd_seq_port_info_set_port(port.info, -1);
        while (snd_seq_query_next_port(sequencer_, port.info) >= 0) {
            if (isDestination(port.info))
                visit(clientName + ":" + snd_seq_port_info_get_name(port.info), *snd_seq_port_info_get_addr(port.info));
        }
    }
}

std::optional<snd_seq_addr_t> AlsaMidiBackend::destinationNamed(const std::string& fullName)
{
    std::optional<snd_seq_addr_t> found;
    forEachDestination([&](const std::string& name, const snd_seq_addr_t& address) {
        if (!found && name == fullName)
            found = address;
    });
    return found;
}

void AlsaMidiBackend::keepConnections(ConnectionMemory::Connections remembered, ConnectionsChanged changed)
{
    connectionKeeper_ = std::make_unique<ConnectionKeeper>(std::move(remembered), std::move(changed),
                                                           [this] { keepVirtualSourceSubscriptions(); });
    keepVirtualSourceSubscriptions();
}

ConnectionMemory::Peers AlsaMidiBackend::virtualSourceSubscribers()
{
    ConnectionMemory::Peers subscribers;
    SubscriptionQuery query;
    snd_seq_addr_t root{};
    root.client = static_cast<unsigned char>(snd_seq_client_id(sequencer_));
    root.port = static_cast<unsigned char>(virtualPort_);
    snd_seq_query_subscribe_set_root(query.info, &root);
    snd_seq_query_subscribe_set_type(query.info, SND_SEQ_QUERY_SUBS_READ);
    snd_seq_query_subscribe_set_index(query.info, 0);
    while (snd_seq_query_port_subscribers(sequencer_, query.info) >= 0) {
        if (auto name = fullNameOf(sequencer_, *snd_seq_query_subscribe_get_addr(query.info)))
            subscribers.insert(std::move(*name));
        snd_seq_query_subscribe_set_index(query.info, snd_seq_query_subscribe_get_index(query.info) + 1);
    }
    return subscribers;
}

void AlsaMidiBackend::keepVirtualSourceSubscriptions()
{
    if (!connectionKeeper_ || sequencer_ == nullptr || virtualPort_ < 0)
        return;
    PortInfo own;
    if (snd_seq_get_port_info(sequencer_, virtualPort_, own.info) < 0)
        return;
    connectionKeeper_->update(
        snd_seq_port_info_get_name(own.info), virtualSourceSubscribers(),
        [this](const std::string& peer) -> std::optional<std::string> {
            const auto address = destinationNamed(peer);
            if (!address)
                return std::nullopt;
            return std::to_string(address->client) + ":" + std::to_string(address->port);
        },
        [this](const std::string& peer) {
            const auto address = destinationNamed(peer);
            return address && snd_seq_connect_to(sequencer_, virtualPort_, address->client, address->port) >= 0;
        });
}

void AlsaMidiBackend::setOutputDestination(quint32 id)
{
    outputDestination_ = id;
}

bool AlsaMidiBackend::sendFromOutputPort(Message message)
{
    return sendNow(Port::output, message);
}

bool AlsaMidiBackend::sendFromVirtualSource(Message message)
{
    return sendNow(Port::virtualSource, message);
}

// A message to a destination that is away is taken and goes nowhere.
bool AlsaMidiBackend::sendNow(Port port, Message message)
{
    const auto destination = destinationOf(port);
    if (!destination)
        return true;
    auto event = eventFor(port, *destination, message);
    if (!event)
        return false;
    snd_seq_ev_set_direct(&*event);
    return snd_seq_event_output_direct(sequencer_, &*event) >= 0;
}

// Stamped with the queue's time now plus the delay, which is where the
// messages sent at once just before it are on that clock.
bool AlsaMidiBackend::sendLater(Port port, Message message, LaterId id, std::chrono::microseconds delay)
{
    const auto destination = destinationOf(port);
    if (!destination)
        return true;
    auto event = eventFor(port, *destination, message);
    const auto now = queueTime();
    if (!event || !now)
        return false;
    const Time due = *now + delay;
    const auto tag = laterTags_.add(id, due, *now);
    if (!tag)
        return false;
    snd_seq_ev_set_tag(&*event, *tag);
    const snd_seq_real_time_t stamp = realTime(due);
    snd_seq_ev_schedule_real(&*event, queue_, 0, &stamp);
    if (snd_seq_event_output_direct(sequencer_, &*event) < 0) {
        laterTags_.take(id);
        return false;
    }
    return true;
}

// The sequencer does not tell whether a removal took anything, so the
// queue's clock, read after it, does: an event still ahead of its time then
// never left. Once its time has come it may have left, and `instead` goes
// out after the removal, so that it can never come before the message it
// stands for; a note-off for a note that was taken back after all is
// harmless, a missing one leaves the note sounding.
bool AlsaMidiBackend::cancelLater(Port port, LaterId id, Message instead)
{
    bool taken = true;
    if (const auto waiting = laterTags_.take(id)) {
        taken = removeWaiting(waiting->tag);
        const auto now = queueTime();
        if (taken && now && *now < waiting->due)
            return true;
    }
    if (instead.empty())
        return taken;
    return sendNow(port, instead) && taken;
}

void AlsaMidiBackend::cancelAllLater()
{
    laterTags_.clear();
    if (sequencer_ != nullptr && snd_seq_drop_output(sequencer_) < 0)
        qCWarning(lcMidi) << "The ALSA sequencer did not take back the notes that wait on its queue";
}

bool AlsaMidiBackend::removeWaiting(AlsaLaterTags::Tag tag)
{
    RemoveEvents remove;
    if (sequencer_ == nullptr || remove.info == nullptr)
        return false;
    snd_seq_remove_events_set_condition(remove.info, SND_SEQ_REMOVE_OUTPUT | SND_SEQ_REMOVE_TAG_MATCH);
    snd_seq_remove_events_set_queue(remove.info, queue_);
    snd_seq_remove_events_set_tag(remove.info, tag);
    return snd_seq_remove_events(sequencer_, remove.info) >= 0;
}

std::optional<AlsaMidiBackend::Time> AlsaMidiBackend::queueTime()
{
    QueueStatus status;
    if (sequencer_ == nullptr || queue_ < 0 || status.info == nullptr ||
        snd_seq_get_queue_status(sequencer_, queue_, status.info) < 0)
        return std::nullopt;
    return timeOf(*snd_seq_queue_status_get_real_time(status.info));
}

std::optional<snd_seq_addr_t> AlsaMidiBackend::destinationOf(Port port) const
{
    if (port == Port::virtualSource)
        return snd_seq_addr_t{SND_SEQ_ADDRESS_SUBSCRIBERS, SND_SEQ_ADDRESS_UNKNOWN};
    const auto address = addresses_.find(outputDestination_);
    if (address == addresses_.end())
        return std::nullopt;
    return address->second;
}

std::optional<snd_seq_event_t> AlsaMidiBackend::eventFor(Port port, const snd_seq_addr_t& destination,
                                                         Message message)
{
    const int source = port == Port::output ? outputPort_ : virtualPort_;
    if (sequencer_ == nullptr || source < 0)
        return std::nullopt;
    snd_seq_event_t event;
    snd_seq_ev_clear(&event);
    snd_midi_event_reset_encode(encoder_);
    const long used = snd_midi_event_encode(encoder_, message.data(), static_cast<long>(message.size()), &event);
    if (used <= 0 || event.type == SND_SEQ_EVENT_NONE)
        return std::nullopt;
    snd_seq_ev_set_source(&event, source);
    snd_seq_ev_set_dest(&event, destination.client, destination.port);
    return event;
}
