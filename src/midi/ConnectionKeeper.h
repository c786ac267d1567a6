#pragma once

#include "midi/ConnectionMemory.h"

#include <QTimer>

#include <functional>
#include <string>

// Keeps the connections of TAVRO's ports across restarts, for a backend
// that feeds it after every change of its MIDI system's graph: notes what a
// port others connect to feeds, connects it again to each remembered peer
// that is present, and reports each change of what is remembered. A port
// whose connection TAVRO chooses itself remembers the choice instead. Lives
// on the main thread, beside its backend.
class ConnectionKeeper {
public:
    using ConnectionsChanged = std::function<void(const ConnectionMemory::Connections&)>;
    // True when the connection was made.
    using Connect = std::function<bool(const std::string& peer)>;

    // `recheck` asks the backend for another update, which settles the
    // removals whose grace has passed.
    ConnectionKeeper(ConnectionMemory::Connections remembered, ConnectionsChanged changed,
                     std::function<void()> recheck);

    void update(const std::string& port, const ConnectionMemory::Peers& connectedNow,
                const ConnectionMemory::PortIdentity& identity, const Connect& connect);
    ConnectionMemory::Peers remembered(const std::string& port) const { return memory_.remembered(port); }
    // For a port whose connection TAVRO chooses itself: the choice is what
    // is remembered.
    void rememberChoice(const std::string& port, const ConnectionMemory::Peers& peers);
    // The backend closed its ports, and their connections with them.
    void portsClosed();

private:
    ConnectionMemory memory_;
    ConnectionsChanged changed_;
    QTimer recheck_;
};
