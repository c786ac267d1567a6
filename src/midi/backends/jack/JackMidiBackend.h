#pragma once

#include "DestinationIdRegistry.h"
#include "JackMessageRing.h"
#include "MidiBackend.h"
#include "WakeupPipe.h"

#include <jack/jack.h>
#include <jack/metadata.h>

#include <atomic>
#include <memory>

// One JACK client with two MIDI output ports: the virtual source, which
// other programs connect to themselves, and the output port, which TAVRO
// keeps connected to the chosen destination and to nothing else.
// Destinations are the MIDI input ports of other clients. Messages reach
// the process callback through a lock-free ring and leave at the start of
// the next cycle. JACK's notices reach the main thread through a pipe.
class JackMidiBackend final : public MidiBackend {
public:
    JackMidiBackend();
    ~JackMidiBackend() override;

    // Whether a JACK server is running; never starts one.
    static bool serverAnswers();
    // A backend whose client is already open on the running server, or
    // nothing when no server answers. Asking the server once instead of
    // probing and then opening saves a client round trip at start-up.
    // openClient then activates that client instead of opening another.
    static std::unique_ptr<JackMidiBackend> openOnRunningServer(const std::string& clientName);

    std::optional<MidiError> openClient(const std::string& name) override;
    std::optional<MidiError> createOutputPort(const std::string& name) override;
    std::optional<MidiError> createVirtualSource(const std::string& name) override;
    void close() override;

    MidiDestinations destinations() override;
    void setOutputDestination(quint32 id) override;

    void sendFromOutputPort(Message message) override;
    void sendFromVirtualSource(Message message) override;

private:
    static int process(jack_nframes_t frames, void* self);
    static void serverShutDown(jack_status_t code, const char* reason, void* self);
    static void portRegistered(jack_port_id_t port, int registered, void* self);
    static void portRenamed(jack_port_id_t port, const char* oldName, const char* newName, void* self);
    static void portConnected(jack_port_id_t a, jack_port_id_t b, int connected, void* self);
    static void propertyChanged(jack_uuid_t subject, const char* key, jack_property_change_t change, void* self);

    std::optional<MidiError> registerPort(const std::string& name, std::atomic<jack_port_t*>& port,
                                          MidiErrorCode failure);
    void graphChanged() noexcept;
    void handleWakeup();
    void connectOutputPort();
    QString displayName(const char* portName) const;

    jack_client_t* client_ = nullptr;
    std::atomic<jack_port_t*> outputPort_{nullptr};
    std::atomic<jack_port_t*> virtualPort_{nullptr};
    JackMessageRing ring_;
    std::atomic<bool> graphChanged_{false};
    std::atomic<bool> serverLost_{false};
    WakeupPipe wakeup_;
    DestinationIdRegistry ids_;
    quint32 outputDestination_ = 0;
};
