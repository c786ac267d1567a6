#pragma once

#include <QSize>
#include <QString>

#include <optional>

class QWindow;

// The few things TAVRO asks of the desktop that Qt has no call for. Each
// does nothing (or reports nothing) where the desktop offers no such call,
// as on Wayland.
namespace Desktop {

// Sets the window's content aspect ratio for the window manager. Qt rewrites
// the window's size hints whenever it changes its size limits or geometry, so
// call this after such changes.
void setAspectRatio(QWindow& window, QSize ratio);
std::optional<QSize> aspectRatio(QWindow& window);
// The desktop's alert sound.
void bell();
// Asks the window manager to activate the window on behalf of the user's
// action that started the launch `startupId` names (a click in the
// launcher), which its focus-stealing prevention weighs against the user's
// later input. False where the id carries no such time, or no window manager
// takes such requests, and nothing was asked.
bool requestActivationForLaunch(QWindow& window, const QString& startupId);
// Ends the launcher's startup feedback (a busy cursor, a task bar entry)
// for the launch `startupId` names, on the screen of `window`: the launch
// brought this window forward instead of a window of its own.
void endStartupNotification(QWindow& window, const QString& startupId);
// The same on the default screen, for a start that ends, with an error,
// before it has a window.
void endStartupNotification(const QString& startupId);

} // namespace Desktop
