#include "input/x11/X11WindowKeySource.h"

#include "input/LinuxKeyCodes.h"
#include "input/x11/X11Keyboard.h"

using X11Keyboard::XcbPointer;

std::unique_ptr<X11WindowKeySource> X11WindowKeySource::open(xcb_window_t window, EventHandler handler)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    // The event mask set here is this connection's own; Qt's stays as it is.
    const std::uint32_t events = XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE;
    const XcbPointer<xcb_generic_error_t> error{xcb_request_check(
        connection, xcb_change_window_attributes_checked(connection, window, XCB_CW_EVENT_MASK, &events))};
    if (error) {
        xcb_disconnect(connection);
        return nullptr;
    }
    X11Keyboard::enableDetectableAutoRepeat(connection);
    xcb_flush(connection);
    return std::unique_ptr<X11WindowKeySource>(new X11WindowKeySource(connection, std::move(handler)));
}

X11WindowKeySource::X11WindowKeySource(xcb_connection_t* connection, EventHandler handler)
    : connection_(connection)
    , handler_(std::move(handler))
    , notifier_(xcb_get_file_descriptor(connection), QSocketNotifier::Read)
{
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { readPending(); });
}

X11WindowKeySource::~X11WindowKeySource()
{
    notifier_.setEnabled(false);
    xcb_disconnect(connection_);
}

void X11WindowKeySource::readPending()
{
    for (;;) {
        const XcbPointer<xcb_generic_event_t> event{xcb_poll_for_event(connection_)};
        if (!event)
            break;
        const auto type = event->response_type & 0x7f;
        if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
            continue;
        // Presses and releases share one layout.
        const auto& key = *reinterpret_cast<const xcb_key_press_event_t*>(event.get());
        handler_(KeyEvent{type == XCB_KEY_PRESS ? GlobalKeyboardHook::KeyEventType::keyDown
                                                : GlobalKeyboardHook::KeyEventType::keyUp,
                          LinuxKeyCodes::toProjectKeyCode(key.detail), X11Keyboard::modifiersOf(key.state), key.time});
    }
    // A broken connection would keep the socket readable for ever; Qt's copy
    // of each key event still plays it.
    if (xcb_connection_has_error(connection_))
        notifier_.setEnabled(false);
}
