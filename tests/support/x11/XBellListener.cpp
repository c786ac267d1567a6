#include "XBellListener.h"

#include "input/x11/XcbXkb.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};

} // namespace

XBellListener::XBellListener()
    : connection_(xcb_connect(nullptr, nullptr))
{
    if (xcb_connection_has_error(connection_))
        throw std::runtime_error("XBellListener: no X display");
    const std::unique_ptr<xcb_xkb_use_extension_reply_t, FreeDeleter> use{xcb_xkb_use_extension_reply(
        connection_, xcb_xkb_use_extension(connection_, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr)};
    if (!use || !use->supported)
        throw std::runtime_error("XBellListener: the X server has no keyboard extension");
    keyboardEvent_ = xcb_get_extension_data(connection_, &xcb_xkb_id)->first_event;
    const std::unique_ptr<xcb_generic_error_t, FreeDeleter> error{xcb_request_check(
        connection_,
        xcb_xkb_select_events_checked(connection_, XCB_XKB_ID_USE_CORE_KBD, XCB_XKB_EVENT_TYPE_BELL_NOTIFY, 0,
                                      XCB_XKB_EVENT_TYPE_BELL_NOTIFY, 0, 0, nullptr))};
    if (error)
        throw std::runtime_error("XBellListener: cannot listen for the bell");
}

XBellListener::~XBellListener()
{
    xcb_disconnect(connection_);
}

int XBellListener::bellsHeard()
{
    while (const std::unique_ptr<xcb_generic_event_t, FreeDeleter> event{xcb_poll_for_event(connection_)}) {
        const auto* notice = reinterpret_cast<const xcb_xkb_bell_notify_event_t*>(event.get());
        if ((event->response_type & 0x7f) == keyboardEvent_ && notice->xkbType == XCB_XKB_BELL_NOTIFY)
            ++bells_;
    }
    return bells_;
}
