#include "XKeyRecorder.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};

} // namespace

XKeyRecorder::XKeyRecorder()
    : connection_(xcb_connect(nullptr, nullptr))
{
    if (xcb_connection_has_error(connection_))
        throw std::runtime_error("XKeyRecorder: no X display");
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    root_ = screen->root;
    window_ = xcb_generate_id(connection_);
    const std::uint32_t eventMask = XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE |
                                    XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, root_, 300, 0, 200, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &eventMask);
    xcb_map_window(connection_, window_);
    xcb_flush(connection_);
    // The focus can only move to a window once it is mapped.
    while (const std::unique_ptr<xcb_generic_event_t, FreeDeleter> event{xcb_wait_for_event(connection_)}) {
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
            break;
    }
}

XKeyRecorder::~XKeyRecorder()
{
    xcb_disconnect(connection_);
}

void XKeyRecorder::takeFocus()
{
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window_, XCB_CURRENT_TIME);
    sync();
}

void XKeyRecorder::grabKey(std::uint8_t keyCode, std::uint16_t modifiers)
{
    xcb_grab_key(connection_, 1, root_, modifiers, keyCode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    sync();
}

bool XKeyRecorder::hasReceived(const KeyEvent& event)
{
    readEvents();
    return std::find(events_.begin(), events_.end(), event) != events_.end();
}

void XKeyRecorder::clear()
{
    readEvents();
    events_.clear();
}

void XKeyRecorder::readEvents()
{
    while (const std::unique_ptr<xcb_generic_event_t, FreeDeleter> event{xcb_poll_for_event(connection_)}) {
        const auto type = event->response_type & 0x7f;
        if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE) {
            const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event.get());
            events_.push_back({type == XCB_KEY_PRESS, key->detail});
        }
    }
}

void XKeyRecorder::sync()
{
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}
