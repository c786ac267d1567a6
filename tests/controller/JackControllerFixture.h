#pragma once

#include "ControllerFixture.h"
#include "JackTestPeer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A controller whose MIDI goes through the real JACK server that
// scripts/test starts, into a peer client whose port "in" listens to
// "TAVRO Out".
class JackControllerFixture : public ControllerFixture {
protected:
    using Bytes = std::vector<std::uint8_t>;
    using Messages = std::vector<JackTestPeer::Message>;

    void SetUp() override;
    void TearDown() override;

    // The peer with its port "in", before any controller starts; skips the
    // test when no JACK server answers.
    void openPeer();
    // Connects a port of the peer to "TAVRO Out" and waits until the
    // connection carries messages.
    void listenToVirtualSource(const std::string& port = "in");
    // Ends that connection and waits until the controller's output knows
    // that nobody listens to "TAVRO Out" any more.
    void stopListeningToVirtualSource(const std::string& port = "in");

    // Everything the peer received since the last call, oldest first, once
    // at least `count` messages have arrived (the later notes of a strum
    // leave on JACK's clock, not the test's).
    std::vector<Bytes> received(std::size_t count = 0);
    // The same after running the event loop, through which JACK's notices
    // reach the controller, until `count` messages have arrived or the
    // time is up.
    std::vector<Bytes> receivedWhileRunning(std::size_t count, std::chrono::milliseconds timeout);
    // The same with the peer port each message arrived at, once at least
    // `count` have (the later notes of a strum leave on JACK's clock).
    Messages receivedAtPorts(std::size_t count = 0);

    // A further input port of the peer, as a destination the controller
    // lists; waits until it is listed.
    quint32 addDestination(const std::string& port);
    void removeDestination(const std::string& port);
    // Chooses the peer's port as the MIDI Output, or "TAVRO Out" for 0, and
    // waits until the choice carries messages.
    void selectDestination(quint32 id, const std::string& port);
    // The full name of a port of the peer, as the MIDI system lists it.
    std::string peerPortName(const std::string& port) const;

private:
    std::unique_ptr<JackTestPeer> peer_;
};
