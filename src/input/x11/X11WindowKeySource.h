#pragma once

#include "input/WindowKeySource.h"

#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <memory>

// Reads the key presses and releases of one X window through an X connection
// of its own, on the main thread: X delivers key events to every client that
// asks for them on a window, beside Qt's own connection. Held keys report no
// key-ups in between, as with the Global Play hook.
class X11WindowKeySource : public WindowKeySource {
public:
    // Nothing when there is no X display or the window is gone.
    static std::unique_ptr<X11WindowKeySource> open(xcb_window_t window, EventHandler handler);
    ~X11WindowKeySource() override;

    X11WindowKeySource(const X11WindowKeySource&) = delete;
    X11WindowKeySource& operator=(const X11WindowKeySource&) = delete;

    void readPending() override;

private:
    X11WindowKeySource(xcb_connection_t* connection, EventHandler handler);

    xcb_connection_t* connection_;
    EventHandler handler_;
    QSocketNotifier notifier_;
};
