#include "NullMidiBackend.h"

namespace {

MidiError noMidiSystem()
{
    return {MidiErrorCode::noMidiSystem, 0, "Neither a JACK server nor the ALSA sequencer answers"};
}

} // namespace

std::optional<MidiError> NullMidiBackend::openClient(const std::string&)
{
    return noMidiSystem();
}

std::optional<MidiError> NullMidiBackend::createOutputPort(const std::string&)
{
    return noMidiSystem();
}

std::optional<MidiError> NullMidiBackend::createVirtualSource(const std::string&)
{
    return noMidiSystem();
}

void NullMidiBackend::close() {}

MidiDestinations NullMidiBackend::destinations()
{
    return {};
}

void NullMidiBackend::setOutputDestination(quint32) {}

void NullMidiBackend::sendFromOutputPort(Message) {}

void NullMidiBackend::sendFromVirtualSource(Message) {}
