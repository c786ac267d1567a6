#pragma once

#include <QSize>

#include <optional>

class QWindow;

// The few things TAVRO asks of an X11 desktop that Qt has no call for. Each
// does nothing (or reports nothing) on another platform, such as Wayland.
namespace X11Desktop {

// Sets the window's content aspect ratio in its WM_NORMAL_HINTS. Qt rewrites
// those hints whenever it changes the window's size limits or geometry, so
// call this after such changes.
void setAspectRatio(QWindow& window, QSize ratio);
std::optional<QSize> aspectRatio(QWindow& window);
// The desktop's alert sound.
void bell();

} // namespace X11Desktop
