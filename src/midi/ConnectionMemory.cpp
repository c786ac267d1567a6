#include "midi/ConnectionMemory.h"

ConnectionMemory::ConnectionMemory(Connections remembered)
    : remembered_(std::move(remembered))
{
}

ConnectionMemory::Peers ConnectionMemory::remembered(const std::string& port) const
{
    const auto remembered = remembered_.find(port);
    return remembered != remembered_.end() ? remembered->second : Peers{};
}

bool ConnectionMemory::replace(const std::string& port, const Peers& peers)
{
    if (remembered(port) == peers)
        return false;
    if (peers.empty())
        remembered_.erase(port);
    else
        remembered_[port] = peers;
    return true;
}

bool ConnectionMemory::observe(const std::string& port, const Peers& connectedNow, const PortIdentity& identity,
                               Clock::time_point now)
{
    const Peers before = remembered_[port];
    SeenPeers seen;
    for (const auto& peer : connectedNow) {
        remembered_[port].insert(peer);
        removals_.erase({port, peer});
        seen[peer] = identity(peer);
    }
    for (const auto& [peer, seenIdentity] : lastSeen_[port]) {
        if (connectedNow.contains(peer))
            continue;
        // Another port of the same name is the peer started again.
        if (const auto current = identity(peer); current && current == seenIdentity)
            removals_.try_emplace({port, peer}, Removal{current, now});
    }
    lastSeen_[port] = std::move(seen);
    settleRemovals(port, identity, now);
    const bool changed = remembered_[port] != before;
    if (remembered_[port].empty())
        remembered_.erase(port);
    return changed;
}

void ConnectionMemory::settleRemovals(const std::string& port, const PortIdentity& identity, Clock::time_point now)
{
    for (auto removal = removals_.begin(); removal != removals_.end();) {
        const auto& [key, pending] = *removal;
        if (key.first != port) {
            ++removal;
        } else if (identity(key.second) != pending.identity) {
            // The peer went away after all: it is awaited, not removed.
            removal = removals_.erase(removal);
        } else if (now - pending.since >= removalGrace) {
            remembered_[port].erase(key.second);
            removal = removals_.erase(removal);
        } else {
            ++removal;
        }
    }
}

ConnectionMemory::Peers ConnectionMemory::missing(const std::string& port, const Peers& connectedNow,
                                                  const PortIdentity& identity) const
{
    Peers missing;
    const auto remembered = remembered_.find(port);
    if (remembered == remembered_.end())
        return missing;
    for (const auto& peer : remembered->second) {
        if (!connectedNow.contains(peer) && !removals_.contains({port, peer}) && identity(peer))
            missing.insert(peer);
    }
    return missing;
}

void ConnectionMemory::reconnected(const std::string& port, const std::string& peer, const PortIdentity& identity)
{
    lastSeen_[port][peer] = identity(peer);
}

void ConnectionMemory::portsClosed()
{
    lastSeen_.clear();
    removals_.clear();
}
