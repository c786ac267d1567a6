#include "midi/DestinationIdRegistry.h"

quint32 DestinationIdRegistry::idFor(const std::string& portName)
{
    const auto [entry, added] = ids_.try_emplace(portName, static_cast<quint32>(names_.size() + 1));
    if (added)
        names_.push_back(portName);
    return entry->second;
}

std::optional<std::string> DestinationIdRegistry::portName(quint32 id) const
{
    if (id == 0 || id > names_.size())
        return std::nullopt;
    return names_[id - 1];
}
