#pragma once

class QWindow;

// What a window tells the X window manager in its WM_HINTS, read back from
// the X server as a window manager reads it.
namespace WindowManagerHints {

// Whether the window asks to be mapped as an icon (initial state
// IconicState), i.e. to open minimised.
bool startsIconic(QWindow& window);

} // namespace WindowManagerHints
