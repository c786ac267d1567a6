#include "storage/AppPreferences.h"

#include "storage/BootIdentifier.h"
#include "storage/GlobalPlayHotkeyCoding.h"
#include "storage/JsonText.h"
#include "storage/LegacyPreferenceLookup.h"
#include "storage/PreferenceKeys.h"
#include "storage/TAVROPreset.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using nlohmann::json;

std::optional<AppPreferences::MidiConnections> decodeConnections(const QByteArray& data)
{
    const json record = json::parse(data.begin(), data.end(), nullptr, false);
    if (!record.is_object())
        return std::nullopt;
    AppPreferences::MidiConnections connections;
    for (const auto& [port, peers] : record.items()) {
        if (!peers.is_array())
            return std::nullopt;
        for (const auto& peer : peers) {
            if (!peer.is_string())
                return std::nullopt;
            connections[port].insert(peer.get<std::string>());
        }
    }
    return connections;
}

} // namespace

Hotkey AppPreferences::loadGlobalPlayHotkey(PreferenceStore& store)
{
    const auto data = LegacyPreferenceLookup::storedData(store, PreferenceKeys::globalPlayHotkey);
    if (!data)
        return {};
    const auto record = nlohmann::json::parse(data->begin(), data->end(), nullptr, false);
    return GlobalPlayHotkeyCoding::decode(record).value_or(Hotkey{});
}

void AppPreferences::saveGlobalPlayHotkey(PreferenceStore& store, const Hotkey& hotkey)
{
    if (const auto text = JsonText::compact(GlobalPlayHotkeyCoding::encode(hotkey)))
        store.setData(PreferenceKeys::globalPlayHotkey.name, QByteArray::fromStdString(*text));
}

std::string AppPreferences::loadSelectedPresetID(PreferenceStore& store,
                                                 const std::vector<TAVROPreset>& availablePresets)
{
    const auto stored = LegacyPreferenceLookup::storedString(store, PreferenceKeys::selectedPresetID);
    if (stored) {
        const std::string id = stored->toStdString();
        if (std::ranges::any_of(availablePresets, [&](const TAVROPreset& preset) { return preset.id == id; }))
            return id;
    }
    return TAVROPreset::defaultPreset().id;
}

void AppPreferences::saveSelectedPresetID(PreferenceStore& store, const std::string& presetID)
{
    store.setString(PreferenceKeys::selectedPresetID.name, QString::fromStdString(presetID));
}

std::optional<KeyboardLayoutKind> AppPreferences::loadStartKeyboardLayout(const PreferenceStore& store)
{
    const auto stored = store.string(PreferenceKeys::startKeyboardLayout.name);
    if (!stored)
        return std::nullopt;
    return KeyboardLayoutKinds::fromRawValue(stored->toStdString());
}

void AppPreferences::saveStartKeyboardLayout(PreferenceStore& store, KeyboardLayoutKind layout)
{
    store.setString(PreferenceKeys::startKeyboardLayout.name,
                    QString::fromUtf8(KeyboardLayoutKinds::rawValue(layout)));
}

std::optional<TAVROPreset> AppPreferences::loadEditedPreset(const PreferenceStore& store)
{
    const auto data = store.data(PreferenceKeys::editedPreset.name);
    if (!data || data->isEmpty())
        return std::nullopt;
    return TAVROPresetCoding::decode(json::parse(data->begin(), data->end(), nullptr, false)).preset;
}

void AppPreferences::saveEditedPreset(PreferenceStore& store, const std::optional<TAVROPreset>& edited)
{
    if (!edited) {
        store.setData(PreferenceKeys::editedPreset.name, {});
        return;
    }
    if (const auto text = JsonText::compact(TAVROPresetCoding::encode(*edited)))
        store.setData(PreferenceKeys::editedPreset.name, QByteArray::fromStdString(*text));
}

AppPreferences::MidiConnections AppPreferences::loadMidiConnections(const PreferenceStore& store)
{
    const auto data = store.data(PreferenceKeys::midiConnections.name);
    if (!data)
        return {};
    return decodeConnections(*data).value_or(AppPreferences::MidiConnections{});
}

void AppPreferences::saveMidiConnections(PreferenceStore& store, const AppPreferences::MidiConnections& connections)
{
    json record = json::object();
    for (const auto& [port, peers] : connections)
        record[port] = peers;
    if (const auto text = JsonText::compact(record))
        store.setData(PreferenceKeys::midiConnections.name, QByteArray::fromStdString(*text));
}

bool AppPreferences::checksForUpdatesAutomatically(const PreferenceStore& store)
{
    return store.boolean(PreferenceKeys::checkForUpdatesAutomatically.name).value_or(true);
}

void AppPreferences::saveChecksForUpdatesAutomatically(PreferenceStore& store, bool checks)
{
    store.setBool(PreferenceKeys::checkForUpdatesAutomatically.name, checks);
}

AppPreferences::Sound AppPreferences::loadSound(const PreferenceStore& store)
{
    Sound sound;
    sound.isOn = store.boolean(PreferenceKeys::soundOn.name).value_or(false);
    sound.soundfontPath = store.string(PreferenceKeys::soundfontPath.name).value_or(systemSoundfont);
    bool isNumber = false;
    if (const double volume = store.string(PreferenceKeys::soundVolume.name).value_or(QString()).toDouble(&isNumber);
        isNumber)
        sound.volume = std::clamp(volume, 0.0, 1.0);
    if (const int instrument = store.string(PreferenceKeys::soundInstrument.name).value_or(QString()).toInt(&isNumber);
        isNumber && instrument >= 0)
        sound.instrument = instrument;
    return sound;
}

void AppPreferences::saveSound(PreferenceStore& store, const Sound& sound)
{
    store.setBool(PreferenceKeys::soundOn.name, sound.isOn);
    store.setString(PreferenceKeys::soundfontPath.name, sound.soundfontPath);
    store.setString(PreferenceKeys::soundVolume.name, QString::number(sound.volume));
    if (sound.instrument)
        store.setString(PreferenceKeys::soundInstrument.name, QString::number(*sound.instrument));
    else
        store.remove(PreferenceKeys::soundInstrument.name);
}

bool AppPreferences::isTutorialCompleted(const PreferenceStore& store)
{
    return store.boolean(PreferenceKeys::tutorialCompleted.name).value_or(false);
}

void AppPreferences::markTutorialCompleted(PreferenceStore& store)
{
    store.setBool(PreferenceKeys::tutorialCompleted.name, true);
}

bool AppPreferences::shouldMinimizeLaunchAtLoginWindow(PreferenceStore& store)
{
    if (!LegacyPreferenceLookup::storedBool(store, PreferenceKeys::launchAtLogin).value_or(false))
        return false;
    const QString bootIdentifier = currentBootIdentifier();
    if (LegacyPreferenceLookup::storedString(store, PreferenceKeys::lastMinimizedBootID) == bootIdentifier)
        return false;
    store.setString(PreferenceKeys::lastMinimizedBootID.name, bootIdentifier);
    return true;
}

QString AppPreferences::currentBootIdentifier()
{
    return BootIdentifier::current(QStringLiteral("/proc/sys/kernel/random/boot_id"), QStringLiteral("/proc/stat"));
}
