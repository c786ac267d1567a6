#include "midi/MidiOutputManager.h"

#include "midi/MidiBytes.h"
#include "midi/MidiLog.h"
#include "midi/MidiMessages.h"
#include "midi/MidiStatusText.h"
#include "midi/MidiStrumPlanner.h"

#include <QPointer>

#include <algorithm>
#include <utility>

namespace {

using namespace std::chrono_literals;

// A JACK server can stop and start again while TAVRO runs, and a MIDI system
// can start after TAVRO; until one answers, TAVRO asks again at this
// interval.
constexpr auto reconnectInterval = 2000ms;

// A server that went away or hangs, or a MIDI system that never answered,
// may come (back) while TAVRO runs; other failures stay until the user acts.
bool isAway(const MidiError& error)
{
    return error.code == MidiErrorCode::clientFailed || error.code == MidiErrorCode::noMidiSystem ||
           error.code == MidiErrorCode::serverHangs;
}

} // namespace

MidiOutputManager::MidiOutputManager(std::unique_ptr<MidiBackend> backend, Scheduler& scheduler, QObject* parent)
    : QObject(parent), backend_(std::move(backend)), scheduler_(scheduler), statusText_(tr("MIDI ready"))
{
    backend_->setNotices({[this] { handleDestinationsChanged(); }, [this] { handleSystemLost(); }});
    const auto error = setup();
    showSetupResult(error);
    refreshDestinations();
    followListeners();
    if (error && isAway(*error))
        scheduleReconnect();
}

MidiOutputManager::~MidiOutputManager()
{
    teardown();
}

void MidiOutputManager::setSelectedDestinationID(quint32 id)
{
    if (id == selectedDestinationID_)
        return;
    emit destinationAboutToChange();
    cancelPendingNoteOns();
    sweepOwedToListeners_ = false;
    sweepOwedToDestination_ = false;
    destinationIsRemembered_ = false;
    selectedDestinationID_ = id;
    selectedDestinationName_.clear();
    backend_->setOutputDestination(id);
    updateSelectedDestination();
    emit selectedDestinationIDChanged();
}

// Stops at the first step that fails; the parts opened before it stay open.
std::optional<MidiError> MidiOutputManager::setup()
{
    if (auto error = backend_->openClient(names.client))
        return error;
    if (auto error = backend_->createOutputPort(names.outputPort))
        return error;
    outputPortOpen_ = true;
    if (auto error = backend_->createVirtualSource(names.virtualSource))
        return error;
    virtualSourceOpen_ = true;
    return std::nullopt;
}

// The one path by which opening the MIDI system reaches the status line.
void MidiOutputManager::showSetupResult(const std::optional<MidiError>& error)
{
    if (!error) {
        setStatusText(tr("Virtual output active"));
        return;
    }
    qCWarning(lcMidi).noquote() << QString::fromStdString(error->message);
    setStatusText(MidiStatusText::forError(*error), Status::problem);
}

void MidiOutputManager::teardown()
{
    backend_->close();
    outputPortOpen_ = false;
    virtualSourceOpen_ = false;
}

void MidiOutputManager::refreshDestinations()
{
    MidiDestinations found = backend_->destinations();
    if (found != destinations_) {
        destinations_ = std::move(found);
        emit destinationsChanged();
    }
    if (selectedDestinationID_ == 0) {
        if (const quint32 remembered = backend_->rememberedDestination())
            chooseRememberedDestination(remembered);
    }
    const QString name = selectedDestinationName_;
    updateSelectedDestination();
    if (selectedDestinationName_ != name)
        emit selectedDestinationIDChanged();
}

// The destination of the last run is chosen again once it is there, at
// start or later. A run that crashed played to it, not through "TAVRO Out",
// so the start sweep goes to it instead, asked for already or later.
void MidiOutputManager::chooseRememberedDestination(quint32 id)
{
    setSelectedDestinationID(id);
    destinationIsRemembered_ = true;
    sweepOwedToDestination_ = startSweepRequested_;
}

// A destination that went away stays chosen, under the name it had, so that
// sending resumes when its port returns; until then the status line tells
// that nothing is heard.
void MidiOutputManager::updateSelectedDestination()
{
    const auto selected = std::ranges::find(destinations_, selectedDestinationID_, &MidiDestination::id);
    const bool available = selectedDestinationID_ == 0 || selected != destinations_.end();
    if (selected != destinations_.end())
        selectedDestinationName_ = selected->name;
    // While the whole MIDI system is away, the status line says that instead.
    if (!available && outputPortOpen_)
        setStatusText(MidiStatusText::destinationAway(), Status::problem);
    else if (statusText_ == MidiStatusText::destinationAway())
        setStatusText(tr("MIDI ready"));
    if (available == isSelectedDestinationAvailable_)
        return;
    isSelectedDestinationAvailable_ = available;
    emit isSelectedDestinationAvailableChanged();
}

// A listener that connects, or a destination that appears, is the chance
// for a sweep still owed there.
void MidiOutputManager::handleDestinationsChanged()
{
    refreshDestinations();
    sendOwedSweeps();
    followListeners();
}

// The selection stays as it is: the destination keeps its id when its
// server returns, so the user's choice works again without choosing anew.
// The note-offs of keys released meanwhile go nowhere, and a destination
// behind the server (a hardware port) may keep those notes sounding, as may
// the listeners of "TAVRO Out": both get the sweep once they are back.
void MidiOutputManager::handleSystemLost()
{
    teardown();
    setStatusText(MidiStatusText::serverLost(), Status::problem);
    sweepOwedToListeners_ = true;
    sweepOwedToDestination_ = selectedDestinationID_ != 0;
    refreshDestinations();
    followListeners();
    scheduleReconnect();
}

void MidiOutputManager::scheduleReconnect()
{
    scheduler_.schedule(reconnectInterval, [manager = QPointer(this)] {
        if (manager)
            manager->reconnect();
    });
}

void MidiOutputManager::reconnect()
{
    const auto error = setup();
    if (error && isAway(*error)) {
        // Still away; a note played meanwhile must not hide that.
        setStatusText(error->code == MidiErrorCode::clientFailed ? MidiStatusText::serverLost()
                                                                 : MidiStatusText::forError(*error),
                      Status::problem);
        scheduleReconnect();
        return;
    }
    showSetupResult(error);
    handleDestinationsChanged();
}

void MidiOutputManager::send(const std::vector<NoteEvent>& events, std::int64_t strumMilliseconds)
{
    for (const auto& planned : MidiStrumPlanner::plan(events, strumMilliseconds)) {
        if (planned.event.type == EventType::noteOff)
            sendNoteOff(planned.event);
        else if (planned.delayMilliseconds < 1)
            send(planned.event);
        else
            sendNoteOn(planned.event, planned.delayMilliseconds);
    }
}

void MidiOutputManager::sendControlChange(int channel, std::uint8_t controller, std::uint8_t value)
{
    sendBytes(MidiMessages::controlChange(channel, controller, value));
}

void MidiOutputManager::sendProgramChange(int channel, int program)
{
    sendBytes(MidiMessages::programChange(channel, program));
}

void MidiOutputManager::sendAllNotesOff()
{
    silenceAllChannels();
    setStatusText(tr("Panic sent"));
}

void MidiOutputManager::silenceAllChannels()
{
    cancelPendingNoteOns();
    silenceAllChannelsAt(route());
}

void MidiOutputManager::silenceAllChannelsAt(Port port)
{
    // The pedal goes up first: a synth holds notes that All Notes Off ends
    // for as long as its pedal is down.
    for (int channel = 1; channel <= MidiMessages::channelCount; ++channel) {
        sendBytesFrom(port, MidiMessages::controlChange(channel, MidiBytes::sustainPedal, MidiBytes::pedalUp));
        sendBytesFrom(port, MidiMessages::controlChange(channel, MidiBytes::allNotesOff));
        sendBytesFrom(port, MidiMessages::controlChange(channel, MidiBytes::allSoundOff));
    }
}

void MidiOutputManager::silenceAllChannelsOnceHeard()
{
    startSweepRequested_ = true;
    if (destinationIsRemembered_)
        sweepOwedToDestination_ = true;
    else
        sweepOwedToListeners_ = true;
    sendOwedSweeps();
}

// A sweep silences the notes only where it is sent; what plays at the other
// port goes on.
void MidiOutputManager::sendOwedSweeps()
{
    if (sweepOwedToListeners_ && virtualSourceOpen_ && backend_->virtualSourceIsHeard()) {
        sweepOwedToListeners_ = false;
        silenceAllChannelsAt(Port::virtualSource);
        soundingWhenListenersLeft_.clear();
    }
    if (sweepOwedToDestination_ && outputPortOpen_ && selectedDestinationID_ != 0 &&
        isSelectedDestinationAvailable_) {
        sweepOwedToDestination_ = false;
        silenceAllChannelsAt(Port::output);
    }
}

// A patch cable pulled from "TAVRO Out" and plugged in again while notes
// sound: the notes released meanwhile never got their note-offs at the
// listener, which still sounds them. They get them once anyone listens
// again; those still held get theirs from their keys.
void MidiOutputManager::followListeners()
{
    const bool heard = virtualSourceOpen_ && backend_->virtualSourceIsHeard();
    if (heard == isVirtualSourceHeard_)
        return;
    isVirtualSourceHeard_ = heard;
    if (heard)
        releaseNotesUnheardSinceTheListenersLeft();
    else
        soundingWhenListenersLeft_ = soundingAtListeners_.notes();
    emit isVirtualSourceHeardChanged();
}

void MidiOutputManager::releaseNotesUnheardSinceTheListenersLeft()
{
    for (const auto& [channel, note] : std::exchange(soundingWhenListenersLeft_, {})) {
        if (!soundingAtListeners_.notes().contains({channel, note}))
            sendBytesFrom(Port::virtualSource, MidiMessages::noteOff(channel, note));
    }
}

void MidiOutputManager::send(const NoteEvent& event)
{
    sendBytes(MidiMessages::note(event));
    showNoteStatus(event);
}

void MidiOutputManager::showNoteStatus(const NoteEvent& event)
{
    // A note sent nowhere must not hide that it was.
    if (isSelectedDestinationAvailable_)
        setStatusText(MidiStatusText::forNote(event));
}

void MidiOutputManager::sendBytes(MidiBackend::Message message)
{
    sendBytesFrom(route(), message);
}

MidiOutputManager::Port MidiOutputManager::route() const
{
    return selectedDestinationID_ != 0 ? Port::output : Port::virtualSource;
}

void MidiOutputManager::sendBytesFrom(Port port, MidiBackend::Message message)
{
    if (port == Port::output) {
        if (outputPortOpen_)
            countDelivery(backend_->sendFromOutputPort(message));
    } else if (virtualSourceOpen_) {
        soundingAtListeners_.follow(message);
        countDelivery(backend_->sendFromVirtualSource(message));
    }
}

bool MidiOutputManager::isOpen(Port port) const
{
    return port == Port::output ? outputPortOpen_ : virtualSourceOpen_;
}

// What the listeners of "TAVRO Out" have sounding follows the note-on when
// its time comes (noteOnFellDue), as if it had been sent then.
void MidiOutputManager::sendLaterFrom(Port port, MidiBackend::Message message, Scheduler::TaskId id,
                                      int delayMilliseconds)
{
    if (isOpen(port))
        countDelivery(backend_->sendLater(port, message, id, std::chrono::milliseconds(delayMilliseconds)));
}

void MidiOutputManager::cancelLaterFrom(Port port, Scheduler::TaskId id, MidiBackend::Message instead)
{
    if (!isOpen(port))
        return;
    if (port == Port::virtualSource)
        soundingAtListeners_.follow(instead);
    countDelivery(backend_->cancelLater(port, id, instead));
}

// A dropped note-off leaves a note sounding until the user stops it, so each
// drop counts; one line per burst keeps a flood of them readable.
void MidiOutputManager::countDelivery(bool taken)
{
    if (taken) {
        inDropBurst_ = false;
        return;
    }
    ++droppedMessageCount_;
    if (!inDropBurst_)
        qCWarning(lcMidi) << "The MIDI system dropped a message;" << droppedMessageCount_ << "dropped so far";
    inDropBurst_ = true;
}

// A newer note-on of the same key, note and channel replaces a waiting one.
// A note-on that is still waiting never sounded, so cancelling it is all its
// note-off has to do. On the backend's timeline the note-off takes back the
// note-on there, or follows it where it has left already.
void MidiOutputManager::sendNoteOff(const NoteEvent& event)
{
    const PendingNoteKey key{event.note, event.channel, event.sourceKey};
    const bool wasPending = cancelPendingNoteOn(key);
    if (const auto later = laterNoteOns_.find(key); later != laterNoteOns_.end()) {
        const Scheduler::TaskId id = later->second;
        laterNoteOns_.erase(later);
        cancelLaterFrom(route(), id, MidiMessages::note(event));
        if (!wasPending)
            showNoteStatus(event);
        return;
    }
    if (!wasPending)
        send(event);
}

void MidiOutputManager::sendNoteOn(const NoteEvent& event, int delayMilliseconds)
{
    PendingNoteKey key{event.note, event.channel, event.sourceKey};
    cancelPendingNoteOn(key);
    const bool onTimeline = backend_->keepsTimeline();
    if (const auto earlier = laterNoteOns_.find(key); onTimeline && earlier != laterNoteOns_.end()) {
        NoteEvent release = event;
        release.type = EventType::noteOff;
        cancelLaterFrom(route(), earlier->second, MidiMessages::note(release));
    }
    const auto task = scheduler_.schedule(std::chrono::milliseconds(delayMilliseconds),
                                          [manager = QPointer(this), key, event] {
                                              if (manager)
                                                  manager->noteOnFellDue(key, event);
                                          });
    if (onTimeline) {
        sendLaterFrom(route(), MidiMessages::note(event), task, delayMilliseconds);
        laterNoteOns_.insert_or_assign(key, task);
    }
    pendingNoteOns_.insert_or_assign(std::move(key), task);
}

void MidiOutputManager::noteOnFellDue(const PendingNoteKey& key, const NoteEvent& event)
{
    if (pendingNoteOns_.erase(key) == 0)
        return;
    if (!backend_->keepsTimeline()) {
        send(event);
        return;
    }
    if (route() == Port::virtualSource && virtualSourceOpen_)
        soundingAtListeners_.follow(MidiMessages::note(event));
    showNoteStatus(event);
}

bool MidiOutputManager::cancelPendingNoteOn(const PendingNoteKey& key)
{
    const auto pending = pendingNoteOns_.find(key);
    if (pending == pendingNoteOns_.end())
        return false;
    scheduler_.cancel(pending->second);
    pendingNoteOns_.erase(pending);
    return true;
}

void MidiOutputManager::cancelPendingNoteOns()
{
    for (const auto& [key, task] : pendingNoteOns_)
        scheduler_.cancel(task);
    pendingNoteOns_.clear();
    laterNoteOns_.clear();
    if (backend_->keepsTimeline())
        backend_->cancelAllLater();
}

void MidiOutputManager::setStatusText(const QString& text, Status status)
{
    const bool isProblem = status == Status::problem;
    if (text == statusText_ && isProblem == isStatusAProblem_)
        return;
    statusText_ = text;
    isStatusAProblem_ = isProblem;
    emit statusTextChanged();
}
