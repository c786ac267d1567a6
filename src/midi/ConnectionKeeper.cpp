#include "midi/ConnectionKeeper.h"

ConnectionKeeper::ConnectionKeeper(ConnectionMemory::Connections remembered, ConnectionsChanged changed,
                                   std::function<void()> recheck)
    : memory_(std::move(remembered))
    , changed_(std::move(changed))
{
    recheck_.setSingleShot(true);
    recheck_.setInterval(ConnectionMemory::removalGrace);
    QObject::connect(&recheck_, &QTimer::timeout, std::move(recheck));
}

void ConnectionKeeper::update(const std::string& port, const ConnectionMemory::Peers& connectedNow,
                              const ConnectionMemory::PortIdentity& identity, const Connect& connect)
{
    if (memory_.observe(port, connectedNow, identity, ConnectionMemory::Clock::now()) && changed_)
        changed_(memory_.remembered());
    for (const auto& peer : memory_.missing(port, connectedNow, identity)) {
        if (connect(peer))
            memory_.reconnected(port, peer, identity);
    }
    if (memory_.isConfirmingRemovals() && !recheck_.isActive())
        recheck_.start();
}

void ConnectionKeeper::rememberChoice(const std::string& port, const ConnectionMemory::Peers& peers)
{
    if (memory_.replace(port, peers) && changed_)
        changed_(memory_.remembered());
}

void ConnectionKeeper::portsClosed()
{
    recheck_.stop();
    memory_.portsClosed();
}
