#include "controller/StartupValues.h"

#include "input/SystemKeyboardMap.h"
#include "storage/AppPreferences.h"

StartupValues::StartupValues(PreferenceStore& preferences, const SystemKeyboardMap* keyboardMap,
                             const QLocale& sessionLanguage)
    : hotkey(AppPreferences::loadGlobalPlayHotkey(preferences))
    , presets(PresetStore::load(preferences))
    , selectedPresetID(AppPreferences::loadSelectedPresetID(preferences, presets.presets))
    , savedState(initialPreset().state)
{
    if (initialPreset().isBuiltIn)
        savedState.keyboardLayout =
            startKeyboardLayout(preferences, keyboardMap, sessionLanguage).value_or(savedState.keyboardLayout);
    // Changes made to another preset, one deleted since, are not this one's.
    const auto edited = AppPreferences::loadEditedPreset(preferences);
    state = edited && edited->id == selectedPresetID ? edited->state : savedState;
}

const TAVROPreset& StartupValues::initialPreset() const
{
    for (const auto& preset : presets.presets) {
        if (preset.id == selectedPresetID)
            return preset;
    }
    return TAVROPreset::defaultPreset();
}

// The built-in preset starts with the layout that fits the session's
// keyboard, chosen once, at the very first start, and kept from then on.
// Whoever started before keeps the layout they had. Where the map cannot be
// read or does not say, German speakers (Germany, Austria, Switzerland …)
// mostly type on QWERTZ, everyone else on QWERTY.
std::optional<KeyboardLayoutKind> StartupValues::startKeyboardLayout(PreferenceStore& preferences,
                                                                     const SystemKeyboardMap* keyboardMap,
                                                                     const QLocale& sessionLanguage)
{
    if (const auto stored = AppPreferences::loadStartKeyboardLayout(preferences))
        return stored;
    if (!preferences.isEmpty())
        return std::nullopt;
    const KeyboardLayoutKind chosen =
        (keyboardMap ? keyboardMap->layoutKind() : std::nullopt)
            .value_or(sessionLanguage.language() == QLocale::German ? KeyboardLayoutKind::qwertz
                                                                    : KeyboardLayoutKind::qwerty);
    AppPreferences::saveStartKeyboardLayout(preferences, chosen);
    return chosen;
}
