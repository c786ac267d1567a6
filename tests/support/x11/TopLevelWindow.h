#pragma once

#include <QPoint>

#include <xcb/xcb.h>

#include <optional>
#include <string>

// Another program's window on the X display, found by its title among the
// mapped top-level windows, and handled as a window manager handles it.
class TopLevelWindow {
public:
    TopLevelWindow();
    ~TopLevelWindow();
    TopLevelWindow(const TopLevelWindow&) = delete;
    TopLevelWindow& operator=(const TopLevelWindow&) = delete;

    // Whether a mapped top-level window with exactly this title is there now.
    bool find(const std::string& title);
    // What the close button of the window's title bar does: the window
    // manager asks the program to close the window (WM_DELETE_WINDOW).
    void pressCloseButton();
    // Where the window's top left corner lies on the screen; nothing when
    // none was found.
    std::optional<QPoint> origin() const;

private:
    xcb_atom_t atom(const char* name) const;

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    std::optional<xcb_window_t> window_;
};
