#include "midi/ConnectionMemory.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Peers = ConnectionMemory::Peers;

const std::string port = "TAVRO Out";

// A graph of other programs' ports by name and identity, and the time, as a
// test sets them.
struct Graph {
    std::map<std::string, std::string> present{{"synth:in", "1"}, {"daw:in", "2"}};
    ConnectionMemory::Clock::time_point now{};

    ConnectionMemory::PortIdentity exists() const
    {
        return [this](const std::string& peer) -> std::optional<std::string> {
            const auto port = present.find(peer);
            if (port == present.end())
                return std::nullopt;
            return port->second;
        };
    }
};

TEST(ConnectionMemory, RemembersNewConnectionsAndReconnectsThemWhenPresent)
{
    Graph graph;
    ConnectionMemory memory;
    EXPECT_TRUE(memory.observe(port, {"synth:in"}, graph.exists(), graph.now));
    EXPECT_EQ(memory.remembered(), (ConnectionMemory::Connections{{port, {"synth:in"}}}));

    ConnectionMemory restarted(memory.remembered());
    EXPECT_EQ(restarted.missing(port, {}, graph.exists()), Peers{"synth:in"});
    graph.present.erase("synth:in");
    EXPECT_EQ(restarted.missing(port, {}, graph.exists()), Peers{});
}

TEST(ConnectionMemory, KeepsAPeerThatWentAwayEvenIfItsPortsGoAMomentLater)
{
    Graph graph;
    ConnectionMemory memory(ConnectionMemory::Connections{{port, {"synth:in"}}});
    memory.observe(port, {"synth:in"}, graph.exists(), graph.now);
    // The synth quits: first its connections end, then its ports go.
    EXPECT_FALSE(memory.observe(port, {}, graph.exists(), graph.now));
    EXPECT_TRUE(memory.isConfirmingRemovals());
    graph.present.erase("synth:in");
    graph.now += ConnectionMemory::removalGrace;
    EXPECT_FALSE(memory.observe(port, {}, graph.exists(), graph.now));
    EXPECT_FALSE(memory.isConfirmingRemovals());
    graph.present["synth:in"] = "3";
    EXPECT_EQ(memory.missing(port, {}, graph.exists()), Peers{"synth:in"});
}

TEST(ConnectionMemory, KeepsAPeerThatQuitAndStartedAgainBeforeItWasLookedAt)
{
    Graph graph;
    ConnectionMemory memory;
    memory.observe(port, {"synth:in"}, graph.exists(), graph.now);
    graph.present["synth:in"] = "3";
    memory.observe(port, {}, graph.exists(), graph.now);
    EXPECT_FALSE(memory.isConfirmingRemovals());
    EXPECT_EQ(memory.missing(port, {}, graph.exists()), Peers{"synth:in"});
}

TEST(ConnectionMemory, ForgetsAConnectionRemovedWhileThePeerStays)
{
    Graph graph;
    ConnectionMemory memory;
    memory.observe(port, {"synth:in", "daw:in"}, graph.exists(), graph.now);
    EXPECT_FALSE(memory.observe(port, {"daw:in"}, graph.exists(), graph.now));
    // Not connected again while the removal is confirmed.
    EXPECT_EQ(memory.missing(port, {"daw:in"}, graph.exists()), Peers{});
    graph.now += ConnectionMemory::removalGrace;
    EXPECT_TRUE(memory.observe(port, {"daw:in"}, graph.exists(), graph.now));
    EXPECT_EQ(memory.remembered(), (ConnectionMemory::Connections{{port, {"daw:in"}}}));
}

TEST(ConnectionMemory, ForgetsAReconnectionRemovedBeforeItWasSeen)
{
    Graph graph;
    ConnectionMemory memory(ConnectionMemory::Connections{{port, {"synth:in"}}});
    memory.reconnected(port, "synth:in", graph.exists());
    memory.observe(port, {}, graph.exists(), graph.now);
    EXPECT_EQ(memory.missing(port, {}, graph.exists()), Peers{});
    graph.now += ConnectionMemory::removalGrace;
    EXPECT_TRUE(memory.observe(port, {}, graph.exists(), graph.now));
    EXPECT_TRUE(memory.remembered().empty());
}

TEST(ConnectionMemory, KeepsAConnectionMadeAgainWithinTheGrace)
{
    Graph graph;
    ConnectionMemory memory;
    memory.observe(port, {"synth:in"}, graph.exists(), graph.now);
    memory.observe(port, {}, graph.exists(), graph.now);
    memory.observe(port, {"synth:in"}, graph.exists(), graph.now + 10ms);
    graph.now += ConnectionMemory::removalGrace;
    EXPECT_FALSE(memory.observe(port, {"synth:in"}, graph.exists(), graph.now));
    EXPECT_FALSE(memory.isConfirmingRemovals());
}

TEST(ConnectionMemory, TakesClosedPortsForNoRemoval)
{
    Graph graph;
    ConnectionMemory memory;
    memory.observe(port, {"synth:in"}, graph.exists(), graph.now);
    memory.portsClosed();
    graph.now += ConnectionMemory::removalGrace;
    // Open again on a new server: nothing is connected yet.
    EXPECT_FALSE(memory.observe(port, {}, graph.exists(), graph.now));
    EXPECT_EQ(memory.missing(port, {}, graph.exists()), Peers{"synth:in"});
}

} // namespace
