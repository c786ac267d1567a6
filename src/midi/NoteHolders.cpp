#include "midi/NoteHolders.h"

#include "engine/Clamp.h"
#include "engine/PerformanceThresholds.h"

#include <algorithm>
#include <tuple>

namespace {

// The wire's channel and note, so that events the output clamps onto one
// note share its count.
NoteHolders::Note wireNote(const NoteEvent& event)
{
    return {clampedInt(event.channel, 1, static_cast<int>(MidiChannels::count)), clampedNote(event.note)};
}

NoteEvent noteOffFor(const NoteEvent& noteOn)
{
    return {EventType::noteOff, noteOn.note, 0, noteOn.channel, noteOn.sourceKey};
}

} // namespace

NoteHolders::Events NoteHolders::apply(const Events& events, const Limit& limit)
{
    Events out;
    out.reserve(events.size());
    for (auto event = events.begin(); event != events.end(); ++event) {
        if (event->type == EventType::noteOff)
            release(out, *event);
        else
            strike(out, *event, std::next(event), events.end(), limit);
    }
    return out;
}

void NoteHolders::clear()
{
    voices_.clear();
}

bool NoteHolders::sounds(int channel, int note) const
{
    const auto voice = voices_.find(wireNote({EventType::noteOn, note, 0, channel, {}}));
    return voice != voices_.end() && voice->second.sounding;
}

std::size_t NoteHolders::soundingCount() const
{
    return static_cast<std::size_t>(
        std::ranges::count_if(voices_, [](const auto& entry) { return entry.second.sounding; }));
}

// A note-off of a note nobody holds here still goes out: it can only
// silence.
void NoteHolders::release(Events& out, const NoteEvent& event)
{
    const auto voice = voices_.find(wireNote(event));
    if (voice == voices_.end()) {
        out.push_back(event);
        return;
    }
    if (--voice->second.holders > 0)
        return;
    if (voice->second.sounding)
        silence(out, voice->second);
    voices_.erase(voice);
}

void NoteHolders::strike(Events& out, const NoteEvent& event, Events::const_iterator rest,
                         Events::const_iterator listEnd, const Limit& limit)
{
    Voice& voice = voices_[wireNote(event)];
    if (voice.sounding)
        silence(out, voice);
    else
        makeRoom(out, rest, listEnd, limit);
    ++voice.holders;
    voice.sounding = true;
    voice.lastStrike = event;
    voice.struckAt = ++strikes_;
    out.push_back(event);
}

void NoteHolders::makeRoom(Events& out, Events::const_iterator rest, Events::const_iterator listEnd,
                           const Limit& limit)
{
    if (limit.maxNotes < 1)
        return;
    while (static_cast<std::int64_t>(soundingCount()) >= limit.maxNotes) {
        const auto voice = voiceToEnd(rest, listEnd, limit);
        if (voice == voices_.end())
            return;
        silence(out, voice->second);
    }
}

// A note that the rest of the list lets go anyway goes first, so the limit
// ends nothing that would have stayed; then the oldest note, the bass note
// only when nothing else sounds.
NoteHolders::Voices::iterator NoteHolders::voiceToEnd(Events::const_iterator rest, Events::const_iterator listEnd,
                                                      const Limit& limit)
{
    const auto rank = [&](const Voices::value_type& entry) {
        const auto releases = std::count_if(rest, listEnd, [&](const NoteEvent& event) {
            return event.type == EventType::noteOff && wireNote(event) == entry.first;
        });
        if (releases >= entry.second.holders)
            return 0;
        return entry.first == limit.bassNote ? 2 : 1;
    };
    auto chosen = voices_.end();
    std::tuple<int, std::uint64_t> chosenRank{};
    for (auto voice = voices_.begin(); voice != voices_.end(); ++voice) {
        if (!voice->second.sounding)
            continue;
        const std::tuple<int, std::uint64_t> voiceRank{rank(*voice), voice->second.struckAt};
        if (chosen == voices_.end() || voiceRank < chosenRank) {
            chosen = voice;
            chosenRank = voiceRank;
        }
    }
    return chosen;
}

void NoteHolders::silence(Events& out, Voice& voice)
{
    out.push_back(noteOffFor(voice.lastStrike));
    voice.sounding = false;
}
