#pragma once

#include "midi/MidiBackend.h"

#include <memory>
#include <vector>

// A MIDI system the test scripts, for the manager's own logic: which set-up
// step fails, which destinations exist, and a log of what was sent where.
// The log outlives the backend, so a test can look after the manager is
// gone.
class FakeMidiBackend final : public MidiBackend {
public:
    enum class Route { outputPort, virtualSource };

    struct Sent {
        Route route;
        // The output port's destination when the message left.
        quint32 destination;
        std::vector<std::uint8_t> bytes;

        bool operator==(const Sent&) const = default;
    };
    using Log = std::vector<Sent>;

    struct Script {
        std::optional<MidiError> clientError;
        std::optional<MidiError> outputPortError;
        std::optional<MidiError> virtualSourceError;
        MidiDestinations destinations;
        // Every send is dropped, as by a full queue, until cleared.
        bool refusesSends = false;
    };

    FakeMidiBackend(Script script, std::shared_ptr<Log> log);

    std::optional<MidiError> openClient(const std::string& name) override;
    std::optional<MidiError> createOutputPort(const std::string& name) override;
    std::optional<MidiError> createVirtualSource(const std::string& name) override;
    void close() override;

    MidiDestinations destinations() override;
    void setOutputDestination(quint32 id) override;

    bool sendFromOutputPort(Message message) override;
    bool sendFromVirtualSource(Message message) override;

    void setRefusesSends(bool refuses) { script_.refusesSends = refuses; }

private:
    bool record(Route route, quint32 destination, Message message);

    Script script_;
    std::shared_ptr<Log> log_;
    quint32 outputDestination_ = 0;
};
