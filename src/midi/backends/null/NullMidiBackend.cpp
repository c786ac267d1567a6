#include "midi/backends/null/NullMidiBackend.h"

namespace {

MidiError noMidiSystem()
{
    return {MidiErrorCode::noMidiSystem, 0, "Neither a JACK server nor the ALSA sequencer answers"};
}

} // namespace

NullMidiBackend::NullMidiBackend(Search search) : search_(std::move(search)) {}

NullMidiBackend::~NullMidiBackend() = default;

std::optional<MidiError> NullMidiBackend::openClient(const std::string& name)
{
    if (!found_) {
        if (auto absence = search())
            return absence;
    }
    return found_->openClient(name);
}

std::optional<MidiError> NullMidiBackend::search()
{
    if (!search_)
        return noMidiSystem();
    auto found = search_();
    if (auto* reason = std::get_if<MidiError>(&found))
        return std::move(*reason);
    adopt(std::move(std::get<std::unique_ptr<MidiBackend>>(found)));
    if (!found_)
        return noMidiSystem();
    return std::nullopt;
}

// The found system's notices are this backend's own, and the destination
// chosen meanwhile applies there.
void NullMidiBackend::adopt(std::unique_ptr<MidiBackend> found)
{
    if (!found)
        return;
    found_ = std::move(found);
    found_->setNotices({[this] { notifyDestinationsChanged(); }, [this] { notifySystemLost(); }});
    found_->setOutputDestination(outputDestination_);
    if (keptConnections_)
        found_->keepConnections(std::move(keptConnections_->first), std::move(keptConnections_->second));
    keptConnections_.reset();
}

std::optional<MidiError> NullMidiBackend::createOutputPort(const std::string& name)
{
    return found_ ? found_->createOutputPort(name) : noMidiSystem();
}

std::optional<MidiError> NullMidiBackend::createVirtualSource(const std::string& name)
{
    return found_ ? found_->createVirtualSource(name) : noMidiSystem();
}

void NullMidiBackend::close()
{
    if (found_)
        found_->close();
}

MidiDestinations NullMidiBackend::destinations()
{
    return found_ ? found_->destinations() : MidiDestinations{};
}

void NullMidiBackend::setOutputDestination(quint32 id)
{
    outputDestination_ = id;
    if (found_)
        found_->setOutputDestination(id);
}

void NullMidiBackend::keepConnections(ConnectionMemory::Connections remembered, ConnectionsChanged changed)
{
    if (found_)
        found_->keepConnections(std::move(remembered), std::move(changed));
    else
        keptConnections_.emplace(std::move(remembered), std::move(changed));
}

quint32 NullMidiBackend::rememberedDestination()
{
    return found_ ? found_->rememberedDestination() : 0;
}

// Nobody hears a system that is not there; once one is found, it tells.
bool NullMidiBackend::virtualSourceIsHeard()
{
    return found_ ? found_->virtualSourceIsHeard() : false;
}

bool NullMidiBackend::sendFromOutputPort(Message message)
{
    return found_ && found_->sendFromOutputPort(message);
}

bool NullMidiBackend::sendFromVirtualSource(Message message)
{
    return found_ && found_->sendFromVirtualSource(message);
}
