#include "XTestKeyboard.h"

#include <xcb/xtest.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

XTestKeyboard::XTestKeyboard()
    : connection_(xcb_connect(nullptr, nullptr))
{
    if (xcb_connection_has_error(connection_))
        throw std::runtime_error("XTestKeyboard: no X display");
}

XTestKeyboard::~XTestKeyboard()
{
    const std::set<std::uint8_t> held = held_;
    for (const std::uint8_t key : held)
        release(key);
    xcb_disconnect(connection_);
}

void XTestKeyboard::press(std::uint8_t key)
{
    held_.insert(key);
    send(XCB_KEY_PRESS, key);
}

void XTestKeyboard::release(std::uint8_t key)
{
    held_.erase(key);
    send(XCB_KEY_RELEASE, key);
}

void XTestKeyboard::type(std::uint8_t key, std::initializer_list<std::uint8_t> modifiers)
{
    for (const std::uint8_t modifier : modifiers)
        press(modifier);
    press(key);
    release(key);
    const std::vector<std::uint8_t> reversed(std::rbegin(modifiers), std::rend(modifiers));
    for (const std::uint8_t modifier : reversed)
        release(modifier);
}

// The round trip returns once the server has handled the fake event.
void XTestKeyboard::send(std::uint8_t type, std::uint8_t key)
{
    xcb_test_fake_input(connection_, type, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}
