#pragma once

#include <QtGlobal>

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// Hands out destination ids: the same port name keeps its id while the
// program runs, across disappearing, reappearing and reconnecting, so a
// selection survives a device being replugged. Ids count up from 1.
class DestinationIdRegistry {
public:
    quint32 idFor(const std::string& portName);
    std::optional<std::string> portName(quint32 id) const;

private:
    std::unordered_map<std::string, quint32> ids_;
    std::vector<std::string> names_;
};
