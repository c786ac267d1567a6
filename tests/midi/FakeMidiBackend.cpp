#include "FakeMidiBackend.h"

FakeMidiBackend::FakeMidiBackend(Script script, std::shared_ptr<Log> log)
    : script_(std::move(script)), log_(std::move(log))
{
}

std::optional<MidiError> FakeMidiBackend::openClient(const std::string&)
{
    return script_.clientError;
}

std::optional<MidiError> FakeMidiBackend::createOutputPort(const std::string&)
{
    return script_.outputPortError;
}

std::optional<MidiError> FakeMidiBackend::createVirtualSource(const std::string&)
{
    return script_.virtualSourceError;
}

void FakeMidiBackend::close() {}

MidiDestinations FakeMidiBackend::destinations()
{
    return script_.destinations;
}

void FakeMidiBackend::setOutputDestination(quint32 id)
{
    outputDestination_ = id;
}

void FakeMidiBackend::sendFromOutputPort(Message message)
{
    log_->push_back({Route::outputPort, outputDestination_, {message.begin(), message.end()}});
}

void FakeMidiBackend::sendFromVirtualSource(Message message)
{
    log_->push_back({Route::virtualSource, 0, {message.begin(), message.end()}});
}
