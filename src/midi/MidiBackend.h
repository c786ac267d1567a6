#pragma once

#include "midi/BuiltInSound.h"
#include "midi/ConnectionKeeper.h"
#include "midi/MidiDestination.h"
#include "midi/MidiError.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

// The name of a client on the MIDI system and those of its two ports.
struct MidiClientNames {
    std::string client;
    std::string outputPort;
    std::string virtualSource;
};

// What the output manager needs from a MIDI system: a named client with an
// output port towards one chosen destination and a virtual source others
// receive from, the list of destinations, change notices, and immediate
// delivery of single messages. A backend that keeps its own timeline also
// takes messages due later and holds them until their time on its side,
// where they can still be taken back. All calls and notices happen on the
// main thread; a backend hands work from its own threads over itself.
class MidiBackend {
public:
    using Message = std::span<const std::uint8_t>;
    enum class Port { output, virtualSource };
    // Names a message sent later, for taking it back.
    using LaterId = std::uint64_t;
    using ConnectionsChanged = ConnectionKeeper::ConnectionsChanged;

    // Either may be left empty.
    struct Notices {
        // The destinations changed, or who listens to TAVRO's ports.
        std::function<void()> destinationsChanged;
        // The MIDI system went away (a JACK server stopped): the client and
        // its ports are gone and the backend is as if closed.
        std::function<void()> systemLost;
    };

    virtual ~MidiBackend() = default;

    void setNotices(Notices notices) { notices_ = std::move(notices); }

    virtual std::optional<MidiError> openClient(const std::string& name) = 0;
    virtual std::optional<MidiError> createOutputPort(const std::string& name) = 0;
    virtual std::optional<MidiError> createVirtualSource(const std::string& name) = 0;
    // Gives up the client and its ports; opening again afterwards works.
    virtual void close() = 0;

    // The destinations present now, in the system's order. Ids are never 0
    // and stay the same for the same port while the program runs.
    virtual MidiDestinations destinations() = 0;
    // Where the output port delivers; 0 for nowhere. Kept across close and
    // reopen, and applied whenever that destination (re)appears. Messages
    // sent before the call still reach the destination chosen before it.
    virtual void setOutputDestination(quint32 id) = 0;

    // Keeps the connections others make to TAVRO's ports across restarts:
    // connects the remembered ones again whenever both ends are present, now
    // and later, and reports each change of what is remembered. A backend
    // whose ports nobody connects to keeps nothing.
    virtual void keepConnections(ConnectionMemory::Connections /*remembered*/, ConnectionsChanged /*changed*/) {}
    // The destination the output port fed when TAVRO last ran, while it is
    // present and no other has been chosen since; 0 otherwise.
    virtual quint32 rememberedDestination() { return 0; }

    // Whether the system took the message; false when it dropped it (a full
    // queue, a failed write). A message to a destination that is away is
    // taken: the port sends nowhere, as one without connections does.
    virtual bool sendFromOutputPort(Message message) = 0;
    virtual bool sendFromVirtualSource(Message message) = 0;

    // Whether the backend takes the calls below; without a timeline of its
    // own the caller holds the messages until they are due.
    virtual bool keepsTimeline() const { return false; }
    // A message due `delay` after those sent at once just before it (the
    // first notes of a strum), however late the caller's thread is then.
    // Whether the system took it.
    virtual bool sendLater(Port /*port*/, Message /*message*/, LaterId /*id*/, std::chrono::microseconds /*delay*/)
    {
        return false;
    }
    // Takes back the message sent later as `id` while it waits; when it has
    // left already, `instead` (a note-off, or nothing) goes out at once.
    virtual bool cancelLater(Port /*port*/, LaterId /*id*/, Message /*instead*/) { return false; }
    // Takes back every message that waits.
    virtual void cancelAllLater() {}
    // Whether a message from the virtual source reaches anyone now. A
    // system that cannot tell says yes.
    virtual bool virtualSourceIsHeard() { return true; }
    // The synth that plays what TAVRO sends, where the system carries audio
    // too; null elsewhere.
    virtual BuiltInSound* builtInSound() { return nullptr; }

protected:
    void notifyDestinationsChanged() const
    {
        if (notices_.destinationsChanged)
            notices_.destinationsChanged();
    }

    void notifySystemLost() const
    {
        if (notices_.systemLost)
            notices_.systemLost();
    }

private:
    Notices notices_;
};
