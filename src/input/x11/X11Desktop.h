#pragma once

#include <QSize>
#include <QString>

#include <cstdint>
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
// Ends the launcher's startup feedback (a busy cursor, a task bar entry)
// for the launch `startupId` names, on the screen of `window`: the launch
// brought this window forward instead of a window of its own.
void endStartupNotification(QWindow& window, const QString& startupId);
// Asks the window manager to activate the window on behalf of the user's
// action at `userTime`, which its focus-stealing prevention weighs against
// the user's later input. False where no window manager takes such requests
// and nothing was asked.
bool requestActivation(QWindow& window, std::uint32_t userTime);

} // namespace X11Desktop
