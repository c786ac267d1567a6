#pragma once

#include "engine/ClavioState.h"
#include "engine/Hotkey.h"
#include "storage/PresetStore.h"
#include "storage/TAVROPreset.h"

#include <QLocale>

#include <optional>
#include <string>

class SystemKeyboardMap;

// What the controller starts from, read once from the preferences: the
// hotkey, the presets, the one chosen and the state it plays.
struct StartupValues {
    Hotkey hotkey;
    PresetLoadResult presets;
    std::string selectedPresetID;
    // The chosen preset's settings, as choosing it puts them in place.
    ClavioState savedState;
    // Those settings, or the player's changes of them kept from the last run.
    ClavioState state;

    // `keyboardMap` may be null where the window system's map cannot be
    // read; the first start then goes by the session's language.
    StartupValues(PreferenceStore& preferences, const SystemKeyboardMap* keyboardMap,
                  const QLocale& sessionLanguage = QLocale::system());

private:
    const TAVROPreset& initialPreset() const;
    static std::optional<KeyboardLayoutKind> startKeyboardLayout(PreferenceStore& preferences,
                                                                 const SystemKeyboardMap* keyboardMap,
                                                                 const QLocale& sessionLanguage);
};
