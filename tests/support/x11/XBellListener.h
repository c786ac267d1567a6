#pragma once

#include <xcb/xcb.h>

#include <cstdint>

// Another client on the X display that hears the bell: the X server tells it
// of every bell a client rings, through the keyboard extension, also where
// no speaker sounds.
class XBellListener {
public:
    XBellListener();
    ~XBellListener();

    XBellListener(const XBellListener&) = delete;
    XBellListener& operator=(const XBellListener&) = delete;

    // The bells rung since it began to listen.
    int bellsHeard();

private:
    xcb_connection_t* connection_;
    std::uint8_t keyboardEvent_ = 0;
    int bells_ = 0;
};
