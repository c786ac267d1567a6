#pragma once

#include "ManualScheduler.h"
#include "midi/MidiOutputManager.h"
#include "MidiTestPeer.h"

#include <QObject>
#include <QTest>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// What every MIDI backend owes the output manager, checked at a peer client
// of the test on the real system: routing, encoding, the all-notes-off
// sweep, strums on the backend's own timeline and ports that come and go. A test of one backend derives from it,
// opens its backend and peer, and adds the cases of that system alone; each
// case starts with the peer's ports "virtual", fed by "TAVRO Out", and
// "dest", which a case may select.
class MidiBackendContract : public QObject {
    Q_OBJECT

protected:
    using Message = MidiTestPeer::Message;
    using Messages = std::vector<Message>;

    static constexpr std::chrono::milliseconds arrival{2000};

    virtual std::unique_ptr<MidiTestPeer> openPeer() = 0;
    virtual std::unique_ptr<MidiBackend> openBackend() = 0;

    static NoteEvent noteEvent(EventType type, int note, int velocity = 100, int channel = 1,
                               const std::string& key = "a");
    static NoteEvent on(int note, const std::string& key = "a");
    static NoteEvent off(int note, const std::string& key = "a");
    static Message at(const std::string& port, std::vector<std::uint8_t> bytes);
    static Message onAt(const std::string& port, int note);
    static Message offAt(const std::string& port, int note);
    // The all-notes-off sweep as it arrives at one of the peer's ports.
    static Messages sweepAt(const std::string& port);

    quint32 destinationId(const std::string& name) const;
    std::optional<QString> nameOf(quint32 id) const;
    void selectPeerPort(const std::string& port);

    ManualScheduler scheduler_;
    std::unique_ptr<MidiTestPeer> peer_;
    std::unique_ptr<MidiOutputManager> manager_;

private slots:
    void init();
    void cleanup();

    void encodesEventsWithClamps_data();
    void encodesEventsWithClamps();
    void routesThroughVirtualSourceOrSelectedDestinationNeverBoth();
    void sweepSilencesAllChannelsInOrder();
    void strummedChordArrivesInPlannedOrder_data();
    void strummedChordArrivesInPlannedOrder();
    void releaseDuringStrumNeverSoundsTheCancelledNotes();
    void panicOrCloseTakesBackTheWaitingNotes_data();
    void panicOrCloseTakesBackTheWaitingNotes();
    void destinationListFollowsAPeerPort();
    void aChosenDestinationThatGoesAwayStaysChosenAndIsToldAbout();
};

Q_DECLARE_METATYPE(NoteEvent)
Q_DECLARE_METATYPE(std::vector<std::uint8_t>)
Q_DECLARE_METATYPE(std::vector<MidiTestPeer::Message>)

// How QCOMPARE shows the messages that differ.
char* toString(const std::vector<MidiTestPeer::Message>& messages);
