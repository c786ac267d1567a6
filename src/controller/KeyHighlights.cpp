#include "controller/KeyHighlights.h"

#include "engine/KeyIdentifier.h"
#include "engine/PerformanceThresholds.h"

#include <algorithm>
#include <chrono>

namespace {

QStringList toStringList(const KeyHighlights::KeySet& keys)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(keys.size()));
    for (const auto& key : keys)
        list.append(QString::fromStdString(key));
    return list;
}

} // namespace

KeyHighlights::KeyHighlights(Scheduler& scheduler, const ClavioState& state, QObject* parent)
    : QObject(parent)
    , scheduler_(scheduler)
    , state_(state)
    , singleNotes_(state_, layout())
{
}

KeyHighlights::~KeyHighlights()
{
    cancel();
}

const KeyboardLayout& KeyHighlights::layout() const
{
    return KeyboardLayout::forKind(state_.keyboardLayout);
}

void KeyHighlights::setSettings(const ClavioState& state)
{
    state_ = state;
    singleNotes_ = KeyboardHighlightResolver::SingleNoteMap(state_, layout());
}

void KeyHighlights::setSoundingNotes(KeyboardHighlightResolver::SoundingNotesOf sounding)
{
    sounding_ = std::move(sounding);
}

QStringList KeyHighlights::activeKeys() const
{
    return toStringList(activeKeys_);
}

QStringList KeyHighlights::highlightedKeys() const
{
    return toStringList(highlightedKeys_);
}

void KeyHighlights::setActiveKeys(KeySet keys)
{
    if (keys == activeKeys_)
        return;
    activeKeys_ = std::move(keys);
    emit activeKeysChanged();
}

void KeyHighlights::setHighlightedKeys(KeySet keys)
{
    if (keys == highlightedKeys_)
        return;
    highlightedKeys_ = std::move(keys);
    emit highlightedKeysChanged();
}

void KeyHighlights::show(KeySet activeKeys)
{
    cancel();
    setActiveKeys(std::move(activeKeys));
    setHighlightedKeys(keysRepresentingActiveNotes());
}

KeyHighlights::KeySet KeyHighlights::keysRepresentingActiveNotes() const
{
    return KeyboardHighlightResolver::highlightedKeys(activeKeys_, state_, singleNotes_, sounding_);
}

void KeyHighlights::cancel()
{
    for (const auto task : steps_)
        scheduler_.cancel(task);
    steps_.clear();
}

bool KeyHighlights::shouldAnimateKeyboardHighlights(const std::vector<NoteEvent>& events) const
{
    if (state_.chordMode == ChordMode::off || state_.strumMilliseconds == 0)
        return false;
    return std::any_of(events.begin(), events.end(), [&](const NoteEvent& event) {
        return event.type == EventType::noteOn && event.sourceKey != KeyIdentifier::none() &&
               layout().position(event.sourceKey) &&
               !KeyboardHighlightResolver::isMelodyKey(event.sourceKey, state_, layout());
    });
}

std::vector<std::string> KeyHighlights::strumSteps(const std::string& sourceKey) const
{
    if (KeyboardHighlightResolver::isMelodyKey(sourceKey, state_, layout()))
        return {KeyIdentifier::lowercased(sourceKey)};
    return KeyboardHighlightResolver::orderedVoicingKeys(sourceKey, state_, singleNotes_, sounding_);
}

void KeyHighlights::showPlayed(KeySet activeKeys, const std::vector<NoteEvent>& played)
{
    setActiveKeys(std::move(activeKeys));
    cancel();
    const KeySet finalKeys = keysRepresentingActiveNotes();
    if (!shouldAnimateKeyboardHighlights(played)) {
        setHighlightedKeys(finalKeys);
        return;
    }
    KeySet sourceKeys;
    for (const auto& event : played) {
        if (event.type == EventType::noteOn && event.sourceKey != KeyIdentifier::none())
            sourceKeys.insert(event.sourceKey);
    }
    std::vector<std::pair<std::string, std::vector<std::string>>> steps;
    KeySet unlit = finalKeys;
    for (const auto& key : sourceKeys) {
        auto keys = strumSteps(key);
        for (const auto& step : keys)
            unlit.erase(step);
        steps.emplace_back(key, std::move(keys));
    }
    setHighlightedKeys(std::move(unlit));
    for (auto& [key, keys] : steps)
        scheduleStrummedHighlights(key, std::move(keys), finalKeys);
}

void KeyHighlights::scheduleStrummedHighlights(const std::string& sourceKey, std::vector<std::string> keys,
                                               const KeySet& finalKeys)
{
    if (state_.strumMilliseconds < 0)
        std::reverse(keys.begin(), keys.end());
    // The lights use the bound of the strummed notes, so they never run behind the sound.
    constexpr std::int64_t bound = StrumBounds::maximumStepMilliseconds;
    const std::int64_t step = std::min(
        bound, state_.strumMilliseconds < 0 ? -std::max(state_.strumMilliseconds, -bound) : state_.strumMilliseconds);
    const std::string source = KeyIdentifier::lowercased(sourceKey);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!finalKeys.contains(keys[i]))
            continue;
        const auto delay = std::chrono::milliseconds(step * static_cast<std::int64_t>(i));
        steps_.push_back(scheduler_.schedule(delay, [this, source, key = keys[i]] {
            if (!activeKeys_.contains(source))
                return;
            KeySet lit = highlightedKeys_;
            lit.insert(key);
            setHighlightedKeys(std::move(lit));
        }));
    }
}
