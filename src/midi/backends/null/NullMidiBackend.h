#pragma once

#include "midi/MidiBackend.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

// Stands in where no MIDI system answers: nothing opens, nothing is listed,
// and the status line tells the user why no sound arrives anywhere. A JACK
// server or an ALSA sequencer may start later (TAVRO started at login before
// the user's sound server did): every attempt to open the client asks the
// search again, and once it finds a system, every call goes to that
// system's backend from then on.
class NullMidiBackend final : public MidiBackend {
public:
    // A backend of a MIDI system that answers now, or what keeps one from
    // answering; a null pointer when simply none is there.
    using Found = std::variant<std::unique_ptr<MidiBackend>, MidiError>;
    using Search = std::function<Found()>;

    explicit NullMidiBackend(Search search = {});
    ~NullMidiBackend() override;

    std::optional<MidiError> openClient(const std::string& name) override;
    std::optional<MidiError> createOutputPort(const std::string& name) override;
    std::optional<MidiError> createVirtualSource(const std::string& name) override;
    void close() override;

    MidiDestinations destinations() override;
    void setOutputDestination(quint32 id) override;
    void keepConnections(ConnectionMemory::Connections remembered, ConnectionsChanged changed) override;
    quint32 rememberedDestination() override;
    bool virtualSourceIsHeard() override;

    bool sendFromOutputPort(Message message) override;
    bool sendFromVirtualSource(Message message) override;

private:
    // Why nothing answers, when nothing does.
    std::optional<MidiError> search();
    void adopt(std::unique_ptr<MidiBackend> found);

    Search search_;
    std::unique_ptr<MidiBackend> found_;
    quint32 outputDestination_ = 0;
    // Handed to the found system, which keeps the connections from then on.
    std::optional<std::pair<ConnectionMemory::Connections, ConnectionsChanged>> keptConnections_;
};
