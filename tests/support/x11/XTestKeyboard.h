#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <initializer_list>
#include <set>

// Drives the X server's keyboard through the XTest extension, as a user's
// fingers would: events go to whichever window has the focus.
class XTestKeyboard {
public:
    // X key codes of the keys the tests press.
    static constexpr std::uint8_t escape = 9;
    static constexpr std::uint8_t q = 24;
    static constexpr std::uint8_t p = 33;
    static constexpr std::uint8_t returnKey = 36;
    static constexpr std::uint8_t control = 37;
    static constexpr std::uint8_t a = 38;
    static constexpr std::uint8_t s = 39;
    static constexpr std::uint8_t f = 41;
    static constexpr std::uint8_t k = 45;
    static constexpr std::uint8_t grave = 49;
    static constexpr std::uint8_t shift = 50;
    static constexpr std::uint8_t m = 58;
    static constexpr std::uint8_t space = 65;
    static constexpr std::uint8_t capsLock = 66;
    static constexpr std::uint8_t f5 = 71;
    static constexpr std::uint8_t numLock = 77;
    static constexpr std::uint8_t up = 111;
    static constexpr std::uint8_t pageUp = 112;
    static constexpr std::uint8_t left = 113;
    static constexpr std::uint8_t right = 114;
    static constexpr std::uint8_t down = 116;
    static constexpr std::uint8_t pageDown = 117;
    static constexpr std::uint8_t super = 133;

    XTestKeyboard();
    ~XTestKeyboard();

    XTestKeyboard(const XTestKeyboard&) = delete;
    XTestKeyboard& operator=(const XTestKeyboard&) = delete;

    // Held long enough, the server repeats the key.
    void press(std::uint8_t key);
    void release(std::uint8_t key);
    // Holds the modifiers, presses and releases the key, lets the modifiers go.
    void type(std::uint8_t key, std::initializer_list<std::uint8_t> modifiers = {});

private:
    void send(std::uint8_t type, std::uint8_t key);

    xcb_connection_t* connection_;
    std::set<std::uint8_t> held_;
};
