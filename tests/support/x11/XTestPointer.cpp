#include "XTestPointer.h"

#include <xcb/xtest.h>

#include <cstdlib>
#include <stdexcept>

namespace {

constexpr std::uint8_t leftButton = 1;

} // namespace

XTestPointer::XTestPointer()
    : connection_(xcb_connect(nullptr, nullptr))
{
    if (xcb_connection_has_error(connection_))
        throw std::runtime_error("XTestPointer: no X display");
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

XTestPointer::~XTestPointer()
{
    xcb_disconnect(connection_);
}

void XTestPointer::click(QPoint onScreen)
{
    moveTo(onScreen);
    send(XCB_BUTTON_PRESS, leftButton);
    send(XCB_BUTTON_RELEASE, leftButton);
}

void XTestPointer::moveTo(QPoint onScreen)
{
    send(XCB_MOTION_NOTIFY, 0, onScreen);
}

// The round trip returns once the server has handled the fake event.
void XTestPointer::send(std::uint8_t type, std::uint8_t detail, QPoint onScreen)
{
    xcb_test_fake_input(connection_, type, detail, XCB_CURRENT_TIME, type == XCB_MOTION_NOTIFY ? root_ : XCB_NONE,
                        static_cast<std::int16_t>(onScreen.x()), static_cast<std::int16_t>(onScreen.y()), 0);
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}
