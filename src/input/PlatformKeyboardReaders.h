#pragma once

#include "input/GlobalKeyboardHook.h"
#include "input/SystemKeyboardMap.h"
#include "input/WindowKeySource.h"

#include <memory>

class QWindow;

// The one place that chooses the keyboard readers of the platform.
std::unique_ptr<GlobalKeyboardHook> createSystemKeyboardHook();
// Nothing where the window system offers no direct reading of a window's
// keys; Qt's key events then play alone.
std::unique_ptr<WindowKeySource> createWindowKeySource(QWindow& window, WindowKeySource::EventHandler handler);
// Nothing where the window system's keyboard map cannot be read (a
// compositor that hands out none and no X display, or offscreen); the keys
// are then labelled from the chosen layout table.
std::unique_ptr<SystemKeyboardMap> createSystemKeyboardMap();
