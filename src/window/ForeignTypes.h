#pragma once

#include "controller/GlobalPlayHotkey.h"
#include "controller/KeyHighlights.h"
#include "controller/KeyInputs.h"
#include "controller/PerformanceController.h"
#include "controller/PerformanceSettings.h"
#include "controller/BuiltInSoundControl.h"
#include "controller/PlayingKeys.h"
#include "controller/PresetLibrary.h"
#include "controller/SettingsHistory.h"
#include "controller/PresetListModel.h"
#include "input/GlobalKeyboardController.h"
#include "midi/MidiOutputManager.h"
#include "update/UpdateViewModel.h"

#include <QtQml/qqml.h>

// The types of the libraries below the window, made known to QML under
// their own names so that the window's properties can carry them typed.
// QML never makes them: the application does and hands them in. The
// libraries stay free of QML, so the registration lives here.
struct PerformanceControllerForeign {
    Q_GADGET
    QML_FOREIGN(PerformanceController)
    QML_NAMED_ELEMENT(PerformanceController)
    QML_UNCREATABLE("The performance controller comes from the application.")
};

struct PerformanceSettingsForeign {
    Q_GADGET
    QML_FOREIGN(PerformanceSettings)
    QML_NAMED_ELEMENT(PerformanceSettings)
    QML_UNCREATABLE("The playing settings come from the performance controller.")
};

struct KeyInputsForeign {
    Q_GADGET
    QML_FOREIGN(KeyInputs)
    QML_NAMED_ELEMENT(KeyInputs)
    QML_UNCREATABLE("The key inputs come from the performance controller.")
};

struct MidiOutputManagerForeign {
    Q_GADGET
    QML_FOREIGN(MidiOutputManager)
    QML_NAMED_ELEMENT(MidiOutputManager)
    QML_UNCREATABLE("The MIDI output comes from the application.")
};

struct GlobalKeyboardControllerForeign {
    Q_GADGET
    QML_FOREIGN(GlobalKeyboardController)
    QML_NAMED_ELEMENT(GlobalKeyboardController)
    QML_UNCREATABLE("Global Play comes from the application.")
};

struct GlobalPlayHotkeyForeign {
    Q_GADGET
    QML_FOREIGN(GlobalPlayHotkey)
    QML_NAMED_ELEMENT(GlobalPlayHotkey)
    QML_UNCREATABLE("The Global Play hotkey comes from the performance controller.")
};

struct KeyHighlightsForeign {
    Q_GADGET
    QML_FOREIGN(KeyHighlights)
    QML_NAMED_ELEMENT(KeyHighlights)
    QML_UNCREATABLE("The key lights come from the performance controller.")
};

struct BuiltInSoundControlForeign {
    Q_GADGET
    QML_FOREIGN(BuiltInSoundControl)
    QML_NAMED_ELEMENT(BuiltInSoundControl)
    QML_UNCREATABLE("The built-in sound comes from the performance controller.")
};

struct PlayingKeysForeign {
    Q_GADGET
    QML_FOREIGN(PlayingKeys)
    QML_NAMED_ELEMENT(PlayingKeys)
    QML_UNCREATABLE("The playing keys come from the performance controller.")
};

struct PresetLibraryForeign {
    Q_GADGET
    QML_FOREIGN(PresetLibrary)
    QML_NAMED_ELEMENT(PresetLibrary)
    QML_UNCREATABLE("The presets come from the performance controller.")
};

struct SettingsHistoryForeign {
    Q_GADGET
    QML_FOREIGN(SettingsHistory)
    QML_NAMED_ELEMENT(SettingsHistory)
    QML_UNCREATABLE("The settings' history comes from the performance controller.")
};

struct PresetListModelForeign {
    Q_GADGET
    QML_FOREIGN(PresetListModel)
    QML_NAMED_ELEMENT(PresetListModel)
    QML_UNCREATABLE("The preset list comes from the application.")
};

struct UpdateViewModelForeign {
    Q_GADGET
    QML_FOREIGN(UpdateViewModel)
    QML_NAMED_ELEMENT(UpdateViewModel)
    QML_UNCREATABLE("An update's model comes from the update check.")
};
