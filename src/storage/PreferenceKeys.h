#pragma once

#include <QLatin1StringView>

#include <array>
#include <span>

// A preference key together with the keys two earlier releases stored the same
// value under, in the order they are searched.
struct PreferenceKey {
    QLatin1StringView name;
    std::span<const QLatin1StringView> legacyNames;
};

// Every preference of the application and every store it reads, in one place.
namespace PreferenceKeys {

using namespace Qt::Literals::StringLiterals;

// Store names are "<organisation>/<application>", laid out as QSettings lays
// out its own stores: <config folder>/<name>.conf.
inline constexpr QLatin1StringView standardStoreName = "TAVRO/TAVRO"_L1;
// The earlier product kept its values in two stores of its own: that of its
// experimental build, searched first, and that of its release build. They are
// only ever read.
inline constexpr std::array earlierProductStoreNames{"Sovanto/Sovanto Experimental"_L1, "Sovanto/Sovanto"_L1};

namespace legacy {
inline constexpr std::array globalPlayHotkey{"Marlune.GlobalPlayHotkey.v1"_L1, "Sovanto.GlobalPlayHotkey.v1"_L1};
inline constexpr std::array selectedPresetID{"Marlune.SelectedPresetID.v1"_L1, "Sovanto.SelectedPresetID.v1"_L1};
inline constexpr std::array launchAtLogin{"Marlune.LaunchAtLogin.v1"_L1, "Sovanto.LaunchAtLogin.v1"_L1};
inline constexpr std::array lastMinimizedBootID{"Marlune.LastMinimizedBootID.v1"_L1,
                                                "Sovanto.LastMinimizedBootID.v1"_L1};
inline constexpr std::array customPresets{"Marlune.CustomPresets.v1"_L1, "Sovanto.CustomPresets.v1"_L1};
} // namespace legacy

// Data: the compact JSON of the hotkey record.
inline constexpr PreferenceKey globalPlayHotkey{"TAVRO.GlobalPlayHotkey.v1"_L1, legacy::globalPlayHotkey};
// Text: the id of the selected preset.
inline constexpr PreferenceKey selectedPresetID{"TAVRO.SelectedPresetID.v1"_L1, legacy::selectedPresetID};
// Boolean: the last launch-at-login choice the desktop accepted.
inline constexpr PreferenceKey launchAtLogin{"TAVRO.LaunchAtLogin.v1"_L1, legacy::launchAtLogin};
// Text: the boot identifier of the last start that opened minimised.
inline constexpr PreferenceKey lastMinimizedBootID{"TAVRO.LastMinimizedBootID.v1"_L1, legacy::lastMinimizedBootID};
// Data: the compact JSON array of the custom presets.
inline constexpr PreferenceKey customPresets{"TAVRO.CustomPresets.v1"_L1, legacy::customPresets};
// Text: the raw value of the keyboard layout chosen for the session's
// keyboard map at the first start; the built-in preset starts with it.
inline constexpr PreferenceKey startKeyboardLayout{"TAVRO.StartKeyboardLayout.v1"_L1, {}};
// Data: the compact JSON object of the MIDI connections kept across restarts:
// each own port's name with the array of the full names of the ports it feeds.
inline constexpr PreferenceKey midiConnections{"TAVRO.MidiConnections.v1"_L1, {}};
// Boolean: the choice of "Check for updates automatically"; absent, it is on.
inline constexpr PreferenceKey checkForUpdatesAutomatically{"TAVRO.CheckForUpdatesAutomatically.v1"_L1, {}};
// Data: the compact JSON of the selected preset as the player changed it
// since choosing it, in the form of the preset list's entries (its id and
// name with the changed settings); empty while the settings are the
// preset's own. A release that knows no such key ignores it.
inline constexpr PreferenceKey editedPreset{"TAVRO.EditedPreset.v1"_L1, {}};
// Boolean: the quick tour was completed or dismissed.
inline constexpr PreferenceKey tutorialCompleted{"TAVRO.TutorialCompleted.v1"_L1, {}};
// Boolean: the built-in sound is on; absent, it is off.
inline constexpr PreferenceKey soundOn{"TAVRO.SoundOn.v1"_L1, {}};
// Text: the soundfont file the built-in sound plays; absent, the system's
// General MIDI soundfont.
inline constexpr PreferenceKey soundfontPath{"TAVRO.SoundfontPath.v1"_L1, {}};
// Number: the built-in sound's volume, 0 to 1.
inline constexpr PreferenceKey soundVolume{"TAVRO.SoundVolume.v1"_L1, {}};
// Number: the built-in sound's instrument, bank × 128 + program; absent,
// each channel plays what its program changes choose.
inline constexpr PreferenceKey soundInstrument{"TAVRO.SoundInstrument.v1"_L1, {}};

} // namespace PreferenceKeys
