#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

// The ports of other programs that TAVRO's own ports were connected to, kept
// across restarts so that a synth need not be connected again after every
// start. Fed with what each own port is connected to after every change of
// the MIDI system's graph: a new connection is remembered; a connection that
// ends because its peer went away (a synth quit, or quit and started again)
// is kept for the peer's return; one that ends while the very same peer port
// stays was removed by someone and is forgotten. A closing program ends its
// connections a moment before its ports go away, so such a removal counts
// only once the peer has stayed unconnected for `removalGrace`.
class ConnectionMemory {
public:
    using Peers = std::set<std::string>;
    // Own port name to the full names of the peers it feeds.
    using Connections = std::map<std::string, Peers>;
    // What tells one port of a name from another of the same name that
    // replaced it (JACK's port id, ALSA's address); nothing when no port has
    // the name.
    using PortIdentity = std::function<std::optional<std::string>(const std::string& peer)>;
    using Clock = std::chrono::steady_clock;

    static constexpr std::chrono::milliseconds removalGrace{750};

    explicit ConnectionMemory(Connections remembered = {});

    const Connections& remembered() const { return remembered_; }
    Peers remembered(const std::string& port) const;
    // Remembers exactly these peers for the port, as for a port whose one
    // connection TAVRO chooses itself; true when that changed anything.
    bool replace(const std::string& port, const Peers& peers);

    // Notes what `port` is connected to now; true when what is remembered
    // changed.
    bool observe(const std::string& port, const Peers& connectedNow, const PortIdentity& identity,
                 Clock::time_point now);
    // The remembered peers of `port` that are present but not connected,
    // leaving out those whose removal is still being confirmed.
    Peers missing(const std::string& port, const Peers& connectedNow, const PortIdentity& identity) const;
    // TAVRO connected the port to a missing peer itself: the connection
    // counts as seen, so that a removal right after it is one.
    void reconnected(const std::string& port, const std::string& peer, const PortIdentity& identity);
    // The own ports closed (the client went with its server): what they
    // were connected to is no longer seen, and nothing of it was removed.
    void portsClosed();
    // Whether a removal waits for its confirmation: another observation
    // after `removalGrace` settles it.
    bool isConfirmingRemovals() const { return !removals_.empty(); }

private:
    // A peer port as it was seen.
    using SeenPeers = std::map<std::string, std::optional<std::string>>;
    struct Removal {
        std::optional<std::string> identity;
        Clock::time_point since;
    };

    void settleRemovals(const std::string& port, const PortIdentity& identity, Clock::time_point now);

    Connections remembered_;
    std::map<std::string, SeenPeers> lastSeen_;
    // Connections that ended while their peer stayed, by own port and peer.
    std::map<std::pair<std::string, std::string>, Removal> removals_;
};
