#pragma once

#include <xcb/xcb.h>

#include <string>
#include <vector>

// Whether an X server is Xwayland, a Wayland compositor's server for X11
// programs. Such a server hears only the keys typed into its own X11
// windows, so a passive grab would seem to work and catch nothing. The
// session's environment cannot always tell (a program started from a shell
// or a service that dropped WAYLAND_DISPLAY and XDG_SESSION_TYPE); the
// server itself can.
namespace XwaylandServer {

// Xwayland names its outputs XWAYLAND0, XWAYLAND1, …, and newer versions
// offer an extension named XWAYLAND.
bool isXwayland(const std::vector<std::string>& outputNames, const std::vector<std::string>& extensionNames);

// Asks the server behind `connection` for its outputs (RandR) and its
// extensions.
bool isXwayland(xcb_connection_t* connection, xcb_window_t root);

} // namespace XwaylandServer
