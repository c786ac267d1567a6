#include "midi/backends/jack/JackMidiBackend.h"

#include "midi/backends/jack/JackClientOpening.h"
#include "midi/backends/jack/JackGraph.h"

#include <jack/midiport.h>

#include <QLoggingCategory>

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

// JACK reports every failed attempt to reach a server on its own; while the
// server is away that would repeat every two seconds, so it is kept out of
// sight unless asked for with QT_LOGGING_RULES="tavro.midi.jack.debug=true".
Q_LOGGING_CATEGORY(lcJack, "tavro.midi.jack", QtWarningMsg)

namespace {

using namespace std::chrono_literals;

static_assert(std::atomic<jack_port_t*>::is_always_lock_free && std::atomic<bool>::is_always_lock_free &&
                  std::atomic<std::uint64_t>::is_always_lock_free,
              "the process and shutdown callbacks may only touch lock-free atomics");

// More than two periods even at PipeWire's longest quantum (2048 frames,
// 43 ms at 48 kHz); a quit or a new destination never waits longer for the
// last messages, and a server that stopped running its cycles does not hold
// up the window.
constexpr auto sendingPatience = 100ms;
// How often the main thread looks whether the cycles after a change of the
// graph have passed: about two of jackd's short periods.
constexpr auto settlingPoll = 2ms;

void logJackMessage(const char* message)
{
    qCDebug(lcJack).noquote() << message;
}

// JACK keeps its message handlers process-wide.
void routeJackMessagesToLog()
{
    jack_set_error_function(&logJackMessage);
    jack_set_info_function(&logJackMessage);
}

MidiError clientError(int code, const std::string& message)
{
    return {MidiErrorCode::clientFailed, code, message};
}

MidiError serverHangsError()
{
    return {MidiErrorCode::serverHangs, 0, "The JACK server does not answer"};
}

bool succeeded(const std::optional<MidiError>& error)
{
    return !error;
}

} // namespace

JackMidiBackend::JackMidiBackend() : wakeup_([this] { handleWakeup(); })
{
    routeJackMessagesToLog();
    settling_.setInterval(settlingPoll);
    QObject::connect(&settling_, &QTimer::timeout, [this] { lookAgainOnceSettled(); });
}

JackMidiBackend::~JackMidiBackend()
{
    close();
}

bool JackMidiBackend::serverAnswers()
{
    routeJackMessagesToLog();
    jack_client_t* const probe = JackClientOpening::open("TAVRO").client;
    if (probe == nullptr)
        return false;
    jack_client_close(probe);
    return true;
}

std::optional<MidiError> JackMidiBackend::hangingServer()
{
    if (!JackClientOpening::isWaitingForAServer())
        return std::nullopt;
    return serverHangsError();
}

bool JackMidiBackend::openOnRunningServer(const MidiClientNames& names)
{
    if (connectToServer(names.client))
        return false;
    // A step that fails stays undone, and so do those after it: the output
    // manager's own opening tries them once more and reports the failure.
    if (succeeded(activate()) && succeeded(createOutputPort(names.outputPort)))
        createVirtualSource(names.virtualSource);
    return true;
}

std::optional<MidiError> JackMidiBackend::openClient(const std::string& name)
{
    // Open already when openOnRunningServer came first.
    if (client_ != nullptr)
        return std::nullopt;
    if (auto error = connectToServer(name))
        return error;
    return activate();
}

std::optional<MidiError> JackMidiBackend::connectToServer(const std::string& name)
{
    const auto opening = JackClientOpening::open(name);
    client_ = opening.client;
    if (opening.serverHangs)
        return serverHangsError();
    if (client_ == nullptr)
        return clientError(static_cast<int>(opening.status), "No JACK server answers");
    return std::nullopt;
}

// An open client is always an active one: one that JACK does not activate
// is closed again.
std::optional<MidiError> JackMidiBackend::activate()
{
    // Whatever was sent for a server that went away stays unsent.
    ring_.clear();
    serverLost_ = false;
    graphChanged_ = false;
    jack_set_process_callback(client_, &process, this);
    // PipeWire's JACK layer before 0.3.71 calls only the plain one, jackd
    // calls only the other when both are set: either way the loss is seen.
    jack_on_shutdown(client_, &serverShutDown, this);
    jack_on_info_shutdown(client_, &serverShutDownWithReason, this);
    jack_set_port_registration_callback(client_, &portRegistered, this);
    jack_set_port_rename_callback(client_, &portRenamed, this);
    jack_set_port_connect_callback(client_, &portConnected, this);
    jack_set_property_change_callback(client_, &propertyChanged, this);
    if (const int result = jack_activate(client_); result != 0) {
        jack_client_close(client_);
        client_ = nullptr;
        return clientError(result, "JACK did not activate the client");
    }
    sound_.clientOpened(client_);
    return std::nullopt;
}

std::optional<MidiError> JackMidiBackend::createOutputPort(const std::string& name)
{
    outputPortName_ = name;
    auto error = registerPort(name, outputPort_, MidiErrorCode::outputPortFailed);
    if (!error)
        connectOutputPort();
    return error;
}

std::optional<MidiError> JackMidiBackend::createVirtualSource(const std::string& name)
{
    return registerPort(name, virtualPort_, MidiErrorCode::virtualSourceFailed);
}

std::optional<MidiError> JackMidiBackend::registerPort(const std::string& name, std::atomic<jack_port_t*>& port,
                                                       MidiErrorCode failure)
{
    // Registered already when openOnRunningServer came first.
    if (port != nullptr)
        return std::nullopt;
    jack_port_t* const registered =
        jack_port_register(client_, name.c_str(), JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    // JACK gives no reason for a refusal.
    if (registered == nullptr)
        return MidiError{failure, -1, "JACK did not register the port \"" + name + "\""};
    port = registered;
    return std::nullopt;
}

// Closing the client stops the callbacks and removes both ports with it.
void JackMidiBackend::close()
{
    if (client_ == nullptr)
        return;
    waitUntilSent();
    settling_.stop();
    jack_client_close(client_);
    client_ = nullptr;
    outputPort_ = nullptr;
    virtualPort_ = nullptr;
    sound_.clientClosed();
    if (connectionKeeper_)
        connectionKeeper_->portsClosed();
}

// A message has reached the peers once the cycle that took it from the ring
// has ended and the next one has begun: the cycle count read when the ring
// is found empty may still lack the cycle that emptied it, so two more must
// pass. Before a quit, and before the output port is connected elsewhere:
// JACK changes connections only between cycles, and a connection changed
// before the cycle that carries the notes released for the old destination
// would take them to the new one or nowhere.
void JackMidiBackend::waitUntilSent() const
{
    if (client_ == nullptr)
        return;
    const auto deadline = std::chrono::steady_clock::now() + sendingPatience;
    std::optional<std::uint64_t> emptiedBy;
    while (!serverLost_ && std::chrono::steady_clock::now() < deadline) {
        if (!emptiedBy && ring_.isEmpty())
            emptiedBy = cycles_.load();
        if (emptiedBy && cycles_.load() >= *emptiedBy + 2)
            return;
        std::this_thread::sleep_for(250us);
    }
}

MidiDestinations JackMidiBackend::destinations()
{
    MidiDestinations found;
    if (client_ == nullptr)
        return found;
    for (const auto& name : JackGraph::ports(client_, JACK_DEFAULT_MIDI_TYPE, JackPortIsInput))
        found.push_back({ids_.idFor(name), JackGraph::displayName(client_, name.c_str())});
    return found;
}

void JackMidiBackend::setOutputDestination(quint32 id)
{
    waitUntilSent();
    outputDestination_ = id;
    if (connectionKeeper_ && !outputPortName_.empty()) {
        const auto target = ids_.portName(id);
        connectionKeeper_->rememberChoice(outputPortName_,
                                          target ? ConnectionMemory::Peers{*target} : ConnectionMemory::Peers{});
    }
    connectOutputPort();
}

// The output port feeds the chosen destination only: connections that
// anyone else made to it are undone.
void JackMidiBackend::connectOutputPort()
{
    jack_port_t* const port = outputPort_;
    if (port == nullptr)
        return;
    const auto target = ids_.portName(outputDestination_);
    const char* const ownName = jack_port_name(port);
    for (const auto& other : JackGraph::connections(port)) {
        if (!target || *target != other)
            jack_disconnect(client_, ownName, other.c_str());
    }
    if (target && jack_port_by_name(client_, target->c_str()) != nullptr &&
        !jack_port_connected_to(port, target->c_str()))
        jack_connect(client_, ownName, target->c_str());
}

void JackMidiBackend::keepConnections(ConnectionMemory::Connections remembered, ConnectionsChanged changed)
{
    connectionKeeper_ =
        std::make_unique<ConnectionKeeper>(std::move(remembered), std::move(changed), [this] { graphChanged(); });
    keepRememberedConnections();
}

quint32 JackMidiBackend::rememberedDestination()
{
    if (!connectionKeeper_ || client_ == nullptr || outputDestination_ != 0)
        return 0;
    for (const auto& peer : connectionKeeper_->remembered(outputPortName_)) {
        if (jack_port_by_name(client_, peer.c_str()) != nullptr)
            return ids_.idFor(peer);
    }
    return 0;
}

void JackMidiBackend::keepRememberedConnections()
{
    keepConnectionsOf(virtualPort_);
    for (const auto& name : sound_.fullPortNames()) {
        if (!name.empty())
            keepConnectionsOf(jack_port_by_name(client_, name.c_str()));
    }
}

void JackMidiBackend::keepConnectionsOf(jack_port_t* port)
{
    if (!connectionKeeper_ || port == nullptr)
        return;
    const auto peers = JackGraph::connections(port);
    connectionKeeper_->update(
        jack_port_short_name(port), ConnectionMemory::Peers(peers.begin(), peers.end()),
        [this](const std::string& peer) { return JackGraph::identity(client_, peer); },
        [this, port](const std::string& peer) {
            return jack_connect(client_, jack_port_name(port), peer.c_str()) == 0;
        });
}

// Where nothing is remembered for the sound's ports, as the first time they
// appear, they play through the system's first two playback ports.
void JackMidiBackend::soundPortsAdded()
{
    const auto own = sound_.fullPortNames();
    const bool remembered = connectionKeeper_ && std::ranges::any_of(JackSound::portNames, [this](const char* name) {
        return !connectionKeeper_->remembered(name).empty();
    });
    if (!remembered) {
        const auto playback = JackGraph::ports(client_, JACK_DEFAULT_AUDIO_TYPE, JackPortIsPhysical | JackPortIsInput);
        for (std::size_t i = 0; i < own.size() && i < playback.size(); ++i) {
            if (!own[i].empty())
                jack_connect(client_, own[i].c_str(), playback[i].c_str());
        }
    }
    keepRememberedConnections();
}

bool JackMidiBackend::sendFromOutputPort(Message message)
{
    return ring_.push(JackMessageRing::Port::output, message);
}

bool JackMidiBackend::sendFromVirtualSource(Message message)
{
    return ring_.push(JackMessageRing::Port::virtualSource, message);
}

namespace {

JackMessageRing::Port ringPort(MidiBackend::Port port)
{
    return port == MidiBackend::Port::output ? JackMessageRing::Port::output : JackMessageRing::Port::virtualSource;
}

} // namespace

bool JackMidiBackend::sendLater(Port port, Message message, LaterId id, std::chrono::microseconds delay)
{
    if (client_ == nullptr)
        return false;
    const auto rate = static_cast<std::int64_t>(jack_get_sample_rate(client_));
    const auto frames = static_cast<std::uint32_t>((delay.count() * rate + 500'000) / 1'000'000);
    return ring_.pushLater(ringPort(port), message, id, frames);
}

bool JackMidiBackend::cancelLater(Port port, LaterId id, Message instead)
{
    return ring_.pushCancel(ringPort(port), id, instead);
}

void JackMidiBackend::cancelAllLater()
{
    ring_.pushCancelAll();
}

bool JackMidiBackend::virtualSourceIsHeard()
{
    jack_port_t* const port = virtualPort_;
    return port != nullptr && jack_port_connected(port) > 0;
}

// Real-time thread: no allocation, no lock, no system call.
int JackMidiBackend::process(jack_nframes_t frames, void* self)
{
    auto& backend = *static_cast<JackMidiBackend*>(self);
    const std::array<jack_port_t*, JackMessageRing::portCount> ports{backend.outputPort_, backend.virtualPort_};
    JackMessageRing::PortBuffers buffers{};
    for (std::size_t i = 0; i < ports.size(); ++i) {
        if (ports[i] == nullptr)
            continue;
        buffers[i] = jack_port_get_buffer(ports[i], frames);
        jack_midi_clear_buffer(buffers[i]);
    }
    backend.ring_.drainInto(buffers, jack_last_frame_time(backend.client_), frames);
    backend.sound_.render(buffers, frames);
    backend.cycles_.fetch_add(1, std::memory_order_release);
    return 0;
}

// Runs like a signal handler: it only sets a flag and wakes the main thread.
void JackMidiBackend::serverShutDown(void* self)
{
    auto& backend = *static_cast<JackMidiBackend*>(self);
    backend.serverLost_ = true;
    backend.wakeup_.wake();
}

void JackMidiBackend::serverShutDownWithReason(jack_status_t, const char*, void* self)
{
    serverShutDown(self);
}

void JackMidiBackend::portRegistered(jack_port_id_t, int, void* self)
{
    static_cast<JackMidiBackend*>(self)->graphChanged();
}

void JackMidiBackend::portRenamed(jack_port_id_t, const char*, const char*, void* self)
{
    static_cast<JackMidiBackend*>(self)->graphChanged();
}

void JackMidiBackend::portConnected(jack_port_id_t, jack_port_id_t, int, void* self)
{
    static_cast<JackMidiBackend*>(self)->graphChanged();
}

void JackMidiBackend::propertyChanged(jack_uuid_t, const char*, jack_property_change_t, void* self)
{
    static_cast<JackMidiBackend*>(self)->graphChanged();
}

void JackMidiBackend::graphChanged() noexcept
{
    graphChanged_ = true;
    wakeup_.wake();
}

// A burst of JACK notices arrives here as one wake-up and one refresh.
void JackMidiBackend::handleWakeup()
{
    if (serverLost_) {
        // Nothing left in the ring will ever be sent, so closing waits for
        // nothing; the flag goes down only once the client is closed.
        close();
        serverLost_ = false;
        notifySystemLost();
        return;
    }
    if (!graphChanged_.exchange(false))
        return;
    followGraph();
    settledFromCycle_ = cycles_.load() + 2;
    settlingDeadline_ = std::chrono::steady_clock::now() + sendingPatience;
    settling_.start();
}

void JackMidiBackend::followGraph()
{
    connectOutputPort();
    keepRememberedConnections();
    notifyDestinationsChanged();
}

// A server that runs no cycles (stopped, or gone) is not waited for.
void JackMidiBackend::lookAgainOnceSettled()
{
    if (cycles_.load() < settledFromCycle_ && std::chrono::steady_clock::now() < settlingDeadline_)
        return;
    settling_.stop();
    if (client_ != nullptr)
        followGraph();
}
