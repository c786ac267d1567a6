#pragma once

#include "MidiBackend.h"

// Stands in where no MIDI system answers: nothing opens, nothing is listed,
// and the status line tells the user why no sound arrives anywhere.
class NullMidiBackend final : public MidiBackend {
public:
    std::optional<MidiError> openClient(const std::string& name) override;
    std::optional<MidiError> createOutputPort(const std::string& name) override;
    std::optional<MidiError> createVirtualSource(const std::string& name) override;
    void close() override;

    MidiDestinations destinations() override;
    void setOutputDestination(quint32 id) override;

    void sendFromOutputPort(Message message) override;
    void sendFromVirtualSource(Message message) override;
};
