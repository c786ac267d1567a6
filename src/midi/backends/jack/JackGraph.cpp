#include "midi/backends/jack/JackGraph.h"

#include <jack/metadata.h>

#include <algorithm>
#include <array>

namespace {

// Takes a null-terminated array of names that JACK allocated, and frees it.
std::vector<std::string> takenNames(const char** names)
{
    std::vector<std::string> taken;
    if (names == nullptr)
        return taken;
    for (const char** name = names; *name != nullptr; ++name)
        taken.emplace_back(*name);
    jack_free(names);
    return taken;
}

QString prettyName(const jack_port_t* port)
{
    char* value = nullptr;
    char* type = nullptr;
    if (jack_get_property(jack_port_uuid(port), JACK_METADATA_PRETTY_NAME, &value, &type) != 0)
        return {};
    const QString name = QString::fromUtf8(value);
    jack_free(value);
    jack_free(type);
    return name;
}

QString firstAlias(const jack_port_t* port)
{
    const auto size = static_cast<std::size_t>(jack_port_name_size());
    std::vector<char> first(size);
    std::vector<char> second(size);
    std::array<char*, 2> aliases{first.data(), second.data()};
    if (jack_port_get_aliases(port, aliases.data()) < 1)
        return {};
    return QString::fromUtf8(first.data());
}

} // namespace

std::vector<std::string> JackGraph::ports(jack_client_t* client, const char* type, unsigned long flags)
{
    return takenNames(jack_get_ports(client, nullptr, type, flags));
}

std::vector<std::string> JackGraph::connections(const jack_port_t* port)
{
    return takenNames(jack_port_get_connections(port));
}

QString JackGraph::displayName(jack_client_t* client, const char* portName)
{
    const jack_port_t* const port = jack_port_by_name(client, portName);
    if (port == nullptr)
        return QString::fromUtf8(portName);
    if (QString pretty = prettyName(port); !pretty.isEmpty())
        return pretty;
    if (QString alias = firstAlias(port); !alias.isEmpty())
        return alias;
    return QString::fromUtf8(portName);
}

std::optional<std::string> JackGraph::identity(jack_client_t* client, const std::string& portName)
{
    const jack_port_t* const port = jack_port_by_name(client, portName.c_str());
    if (port == nullptr)
        return std::nullopt;
    const std::string shortName = jack_port_short_name(port);
    const std::string clientName = portName.substr(0, portName.size() - std::min(portName.size(), shortName.size() + 1));
    char* const clientId = jack_get_uuid_for_client_name(client, clientName.c_str());
    if (clientId == nullptr)
        return std::nullopt;
    const std::string identity = std::string(clientId) + "/" + std::to_string(jack_port_uuid(port));
    jack_free(clientId);
    return identity;
}
