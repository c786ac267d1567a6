#pragma once

#include "engine/NoteEvent.h"
#include "midi/MidiBackend.h"
#include "midi/MidiDestination.h"
#include "midi/PendingNoteKey.h"
#include "midi/Scheduler.h"
#include "midi/SoundingNotes.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

// TAVRO's one connection to the MIDI system: opens the client "TAVRO" with
// the output port "TAVRO MIDI Out" and the virtual source "TAVRO Out", keeps
// the destination list current, and turns note events into three-byte
// messages. A message goes to the selected destination or, while none is
// selected, through the virtual source, never both. Strummed note-ons wait
// on the scheduler as cancellable tasks; where the backend keeps a timeline
// of its own, they are handed to it at once with the time they are due, so
// that they leave at that time however busy this thread is then, and the
// tasks only tell when that time has come. Lives on the main thread.
class MidiOutputManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(MidiDestinations destinations READ destinations NOTIFY destinationsChanged)
    Q_PROPERTY(quint32 selectedDestinationID READ selectedDestinationID WRITE setSelectedDestinationID NOTIFY
                   selectedDestinationIDChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged)
    // The status text tells that notes are not heard.
    Q_PROPERTY(bool isStatusAProblem READ isStatusAProblem NOTIFY statusTextChanged)
    // The chosen destination's name, kept while its port is away, and
    // whether it is there to send to (always for the virtual source).
    Q_PROPERTY(QString selectedDestinationName READ selectedDestinationName NOTIFY selectedDestinationIDChanged)
    Q_PROPERTY(bool isSelectedDestinationAvailable READ isSelectedDestinationAvailable NOTIFY
                   isSelectedDestinationAvailableChanged)
    // Whether a message through "TAVRO Out" reaches anyone now.
    Q_PROPERTY(bool isVirtualSourceHeard READ isVirtualSourceHeard NOTIFY isVirtualSourceHeardChanged)

public:
    // What TAVRO opens on the MIDI system.
    static inline const MidiClientNames names{"TAVRO", "TAVRO MIDI Out", "TAVRO Out"};

    using PendingNoteOns = std::unordered_map<PendingNoteKey, Scheduler::TaskId>;

    // Opens the MIDI system and lists its destinations before returning, so
    // the first observer already sees them, even when opening failed. The
    // scheduler may outlive the manager: a task that wakes after the manager
    // is gone does nothing.
    MidiOutputManager(std::unique_ptr<MidiBackend> backend, Scheduler& scheduler, QObject* parent = nullptr);
    ~MidiOutputManager() override;

    const MidiDestinations& destinations() const { return destinations_; }
    quint32 selectedDestinationID() const { return selectedDestinationID_; }
    // 0 chooses the virtual source. The value is not checked: an id that
    // matches no destination sends nowhere until a port of that id appears
    // or the user chooses again, and the status text says so meanwhile.
    // Notes still sounding must be released through the old route first:
    // destinationAboutToChange gives the owner that chance, and strummed
    // note-ons still waiting never start on the new one.
    void setSelectedDestinationID(quint32 id);
    const QString& selectedDestinationName() const { return selectedDestinationName_; }
    bool isSelectedDestinationAvailable() const { return isSelectedDestinationAvailable_; }
    bool isVirtualSourceHeard() const { return isVirtualSourceHeard_; }
    const QString& statusText() const { return statusText_; }
    bool isStatusAProblem() const { return isStatusAProblem_; }
    const PendingNoteOns& pendingNoteOns() const { return pendingNoteOns_; }
    // The synth that plays what is sent here, where the MIDI system has one.
    BuiltInSound* builtInSound() const { return backend_->builtInSound(); }
    // Messages the MIDI system did not take since the start.
    std::uint64_t droppedMessageCount() const { return droppedMessageCount_; }

    // Plans the strum and dispatches the events in order: what is due goes
    // out at once, later note-ons are scheduled, and a note-off whose
    // note-on still waits cancels it instead of being sent.
    void send(const std::vector<NoteEvent>& events, std::int64_t strumMilliseconds);
    // One controller message, or a program change, on a channel (1..16),
    // through the route the notes take.
    void sendControlChange(int channel, std::uint8_t controller, std::uint8_t value);
    void sendProgramChange(int channel, int program);
    // Cancels every scheduled note-on, then lifts the sustain pedal (CC 64
    // value 0) and sends All Notes Off (CC 123) and All Sound Off (CC 120)
    // on all sixteen channels, and says so on the status line.
    void sendAllNotesOff();
    // The same sweep without a word on the status line, which keeps what
    // it tells about the MIDI system.
    void silenceAllChannels();
    // That sweep once for whoever may still hold notes of a run that ended
    // without one: the destination of that run whenever it is chosen again
    // by itself, at once or when it appears; otherwise "TAVRO Out" as soon
    // as it reaches anyone, at once or when the first listener connects, as
    // a patchbay does a moment after TAVRO's ports appear. Choosing a
    // destination first forgoes it, so it never cuts what is played there.
    void silenceAllChannelsOnceHeard();
    // Closes the client once what was sent has left (as the destructor
    // does), for an exit that destroys nothing.
    void teardown();

signals:
    void destinationsChanged();
    // Sent while messages still take the old route.
    void destinationAboutToChange();
    void selectedDestinationIDChanged();
    void statusTextChanged();
    void isSelectedDestinationAvailableChanged();
    void isVirtualSourceHeardChanged();

private:
    std::optional<MidiError> setup();
    void showSetupResult(const std::optional<MidiError>& error);
    void refreshDestinations();
    void chooseRememberedDestination(quint32 id);
    void handleDestinationsChanged();
    void sendOwedSweeps();
    void followListeners();
    void releaseNotesUnheardSinceTheListenersLeft();
    void updateSelectedDestination();
    void handleSystemLost();
    void scheduleReconnect();
    void reconnect();

    using Port = MidiBackend::Port;
    // The selected destination's, or "TAVRO Out" while none is selected.
    Port route() const;
    void send(const NoteEvent& event);
    void sendBytes(MidiBackend::Message message);
    void sendBytesFrom(Port port, MidiBackend::Message message);
    bool isOpen(Port port) const;
    void sendLaterFrom(Port port, MidiBackend::Message message, Scheduler::TaskId id, int delayMilliseconds);
    void cancelLaterFrom(Port port, Scheduler::TaskId id, MidiBackend::Message instead);
    void showNoteStatus(const NoteEvent& event);
    void silenceAllChannelsAt(Port port);
    void countDelivery(bool taken);
    void sendNoteOff(const NoteEvent& event);
    void sendNoteOn(const NoteEvent& event, int delayMilliseconds);
    void noteOnFellDue(const PendingNoteKey& key, const NoteEvent& event);
    bool cancelPendingNoteOn(const PendingNoteKey& key);
    void cancelPendingNoteOns();
    enum class Status { news, problem };
    void setStatusText(const QString& text, Status status = Status::news);

    std::unique_ptr<MidiBackend> backend_;
    Scheduler& scheduler_;
    MidiDestinations destinations_;
    quint32 selectedDestinationID_ = 0;
    QString selectedDestinationName_;
    bool isSelectedDestinationAvailable_ = true;
    QString statusText_;
    bool isStatusAProblem_ = false;
    bool outputPortOpen_ = false;
    bool virtualSourceOpen_ = false;
    PendingNoteOns pendingNoteOns_;
    // The note-ons handed to the backend's timeline whose note-off has not
    // come yet: the backend may have sent one already while its task still
    // waits here, so the note-off takes it back there or follows it.
    PendingNoteOns laterNoteOns_;
    // The sweeps still owed to the listeners of "TAVRO Out" and to the
    // chosen destination, sent once they can be heard there.
    bool sweepOwedToListeners_ = false;
    bool sweepOwedToDestination_ = false;
    // The owner asked for the sweep that a start owes an earlier run.
    bool startSweepRequested_ = false;
    // The destination is the last run's, chosen again by itself.
    bool destinationIsRemembered_ = false;
    bool isVirtualSourceHeard_ = false;
    // What "TAVRO Out" leaves sounding, and what it did when its last
    // listener left: the note-offs sent since then reached no one.
    SoundingNotes soundingAtListeners_;
    SoundingNotes::Notes soundingWhenListenersLeft_;
    std::uint64_t droppedMessageCount_ = 0;
    bool inDropBurst_ = false;
};
