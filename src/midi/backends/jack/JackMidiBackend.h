#pragma once

#include "midi/backends/jack/JackMessageRing.h"
#include "midi/backends/jack/JackSound.h"
#include "midi/backends/jack/WakeupPipe.h"
#include "midi/DestinationIdRegistry.h"
#include "midi/MidiBackend.h"

#include <jack/jack.h>
#include <jack/metadata.h>

#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

// One JACK client with two MIDI output ports: the virtual source, which
// other programs connect to themselves, and the output port, which TAVRO
// keeps connected to the chosen destination and to nothing else.
// Destinations are the MIDI input ports of other clients. Messages reach
// the process callback through a lock-free ring and leave at the start of
// the next cycle; those sent later leave at their own frame, counted from
// that start. JACK's notices reach the thread that made the backend, the
// main thread, through a pipe. The built-in sound renders in the same
// process callback, from the messages it has just written.
class JackMidiBackend final : public MidiBackend {
public:
    JackMidiBackend();
    ~JackMidiBackend() override;

    // Whether a JACK server is running and answers in time; never starts
    // one.
    static bool serverAnswers();
    // While an open of a client waits for a server that took the
    // connection and never answered: what to tell the user.
    static std::optional<MidiError> hangingServer();
    // Opens and activates the client on the running server and registers
    // both ports, or returns false, with nothing open, when no server
    // answers; never starts one. Asking the server once instead of probing
    // and then opening saves a client round trip at start-up. Unlike every
    // other call this one may run on any thread, as long as nothing else
    // calls the backend meanwhile, so the server's round trips can overlap
    // other work. openClient, createOutputPort and createVirtualSource then
    // keep what is open already.
    bool openOnRunningServer(const MidiClientNames& names);

    std::optional<MidiError> openClient(const std::string& name) override;
    std::optional<MidiError> createOutputPort(const std::string& name) override;
    std::optional<MidiError> createVirtualSource(const std::string& name) override;
    // Waits, bounded, until what was sent has left in a process cycle (the
    // shutdown panic is sent right before the quit closes the client), except
    // when the server is gone and no cycle will come.
    void close() override;

    MidiDestinations destinations() override;
    void setOutputDestination(quint32 id) override;
    void keepConnections(ConnectionMemory::Connections remembered, ConnectionsChanged changed) override;
    quint32 rememberedDestination() override;

    bool sendFromOutputPort(Message message) override;
    bool sendFromVirtualSource(Message message) override;
    bool virtualSourceIsHeard() override;
    bool keepsTimeline() const override { return true; }
    bool sendLater(Port port, Message message, LaterId id, std::chrono::microseconds delay) override;
    bool cancelLater(Port port, LaterId id, Message instead) override;
    void cancelAllLater() override;
    BuiltInSound* builtInSound() override { return &sound_; }

private:
    static int process(jack_nframes_t frames, void* self);
    static void serverShutDown(void* self);
    static void serverShutDownWithReason(jack_status_t code, const char* reason, void* self);
    static void portRegistered(jack_port_id_t port, int registered, void* self);
    static void portRenamed(jack_port_id_t port, const char* oldName, const char* newName, void* self);
    static void portConnected(jack_port_id_t a, jack_port_id_t b, int connected, void* self);
    static void propertyChanged(jack_uuid_t subject, const char* key, jack_property_change_t change, void* self);

    // Why the client did not open, or nothing once it is.
    std::optional<MidiError> connectToServer(const std::string& name);
    std::optional<MidiError> activate();
    std::optional<MidiError> registerPort(const std::string& name, std::atomic<jack_port_t*>& port,
                                          MidiErrorCode failure);
    void waitUntilSent() const;
    void graphChanged() noexcept;
    void handleWakeup();
    void followGraph();
    void lookAgainOnceSettled();
    void connectOutputPort();
    void keepRememberedConnections();
    void keepConnectionsOf(jack_port_t* port);
    void soundPortsAdded();

    jack_client_t* client_ = nullptr;
    std::atomic<jack_port_t*> outputPort_{nullptr};
    std::atomic<jack_port_t*> virtualPort_{nullptr};
    JackMessageRing ring_;
    // Counts the process cycles, so the main thread can tell when one has
    // passed.
    std::atomic<std::uint64_t> cycles_{0};
    std::atomic<bool> graphChanged_{false};
    std::atomic<bool> serverLost_{false};
    WakeupPipe wakeup_;
    // JACK tells of a new connection as it makes it, while its clients see
    // the connection only from the next cycle on; one more look once two
    // cycles have passed sees what the first one missed.
    QTimer settling_;
    std::uint64_t settledFromCycle_ = 0;
    std::chrono::steady_clock::time_point settlingDeadline_;
    DestinationIdRegistry ids_;
    quint32 outputDestination_ = 0;
    std::string outputPortName_;
    // Others connect to the virtual source; the output port feeds the chosen
    // destination alone, and that choice is what it remembers.
    std::unique_ptr<ConnectionKeeper> connectionKeeper_;
    JackSound sound_{[this] { soundPortsAdded(); }};
};
