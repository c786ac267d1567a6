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

bool FakeMidiBackend::sendFromOutputPort(Message message)
{
    return record(Route::outputPort, outputDestination_, message);
}

bool FakeMidiBackend::sendFromVirtualSource(Message message)
{
    return record(Route::virtualSource, 0, message);
}

bool FakeMidiBackend::record(Route route, quint32 destination, Message message)
{
    if (script_.refusesSends)
        return false;
    log_->push_back({route, destination, {message.begin(), message.end()}});
    return true;
}
