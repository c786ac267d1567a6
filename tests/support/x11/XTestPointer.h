#pragma once

#include <QPoint>

#include <cstdint>

#include <xcb/xcb.h>

// Drives the X server's pointer through the XTest extension, as a user's hand
// on the mouse would: the click goes to whichever window is under the pointer
// on the screen, as the X server sees the windows, not as Qt believes them.
class XTestPointer {
public:
    XTestPointer();
    ~XTestPointer();

    XTestPointer(const XTestPointer&) = delete;
    XTestPointer& operator=(const XTestPointer&) = delete;

    // Moves to the point of the screen and clicks the left button there.
    void click(QPoint onScreen);
    void moveTo(QPoint onScreen);

private:
    void send(std::uint8_t type, std::uint8_t detail, QPoint onScreen = {});

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
};
