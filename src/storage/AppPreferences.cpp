#include "AppPreferences.h"

#include "BootIdentifier.h"
#include "JsonText.h"
#include "LegacyPreferenceLookup.h"
#include "PreferenceKeys.h"

#include <nlohmann/json.hpp>

#include <algorithm>

GlobalPlayHotkeySettings AppPreferences::loadGlobalPlayHotkey(PreferenceStore& store)
{
    const auto data = LegacyPreferenceLookup::storedData(store, PreferenceKeys::globalPlayHotkey);
    if (!data)
        return {};
    const auto record = nlohmann::json::parse(data->begin(), data->end(), nullptr, false);
    return GlobalPlayHotkeyCoding::decode(record).value_or(GlobalPlayHotkeySettings{});
}

void AppPreferences::saveGlobalPlayHotkey(PreferenceStore& store, const GlobalPlayHotkeySettings& settings)
{
    if (const auto text = JsonText::compact(GlobalPlayHotkeyCoding::encode(settings)))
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
