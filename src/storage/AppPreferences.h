#pragma once

#include "engine/Hotkey.h"
#include "engine/KeyboardLayoutKind.h"
#include "storage/PreferenceStore.h"
#include "storage/TAVROPreset.h"

#include <QString>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The application's own preferences (keys in PreferenceKeys). Values that
// earlier releases stored are found and copied on first read; reads never
// fail and fall back to defaults.
class AppPreferences {
public:
    AppPreferences() = delete;

    static Hotkey loadGlobalPlayHotkey(PreferenceStore& store);
    // Stores the key normalised, as compact JSON without "keyCode" when there
    // is none.
    static void saveGlobalPlayHotkey(PreferenceStore& store, const Hotkey& hotkey);

    // The stored selection when it names one of the presets, else the
    // built-in preset's id.
    static std::string loadSelectedPresetID(PreferenceStore& store, const std::vector<TAVROPreset>& availablePresets);
    static void saveSelectedPresetID(PreferenceStore& store, const std::string& presetID);

    // The layout chosen at the first start (see PreferenceKeys), or nothing.
    static std::optional<KeyboardLayoutKind> loadStartKeyboardLayout(const PreferenceStore& store);
    static void saveStartKeyboardLayout(PreferenceStore& store, KeyboardLayoutKind layout);

    // Each own MIDI port's name with the full names of the ports it feeds,
    // as the MIDI backend remembers them.
    using MidiConnections = std::map<std::string, std::set<std::string>>;
    // Nothing remembered when the stored value does not decode.
    static MidiConnections loadMidiConnections(const PreferenceStore& store);
    static void saveMidiConnections(PreferenceStore& store, const MidiConnections& connections);

    // The selected preset with the settings the player changed since
    // choosing it; nothing while they are its own, or when the stored value
    // does not decode.
    static std::optional<TAVROPreset> loadEditedPreset(const PreferenceStore& store);
    static void saveEditedPreset(PreferenceStore& store, const std::optional<TAVROPreset>& edited);

    // On until the user turns it off.
    static bool checksForUpdatesAutomatically(const PreferenceStore& store);
    static void saveChecksForUpdatesAutomatically(PreferenceStore& store, bool checks);

    // The built-in sound as the player left it: off by default, with the
    // system's General MIDI soundfont.
    struct Sound {
        bool isOn = false;
        QString soundfontPath;
        double volume = 0.8;
        // Bank × 128 + program; nothing while none was chosen.
        std::optional<int> instrument;
        bool operator==(const Sound&) const = default;
    };
    static inline const QString systemSoundfont = QStringLiteral("/usr/share/sounds/sf3/default-GM.sf3");
    static Sound loadSound(const PreferenceStore& store);
    static void saveSound(PreferenceStore& store, const Sound& sound);

    static bool isTutorialCompleted(const PreferenceStore& store);
    static void markTutorialCompleted(PreferenceStore& store);

    // True only for the first start after each system start while launch at
    // login is on; records that start so later ones come to the front.
    static bool shouldMinimizeLaunchAtLoginWindow(PreferenceStore& store);

    static QString currentBootIdentifier();
};
