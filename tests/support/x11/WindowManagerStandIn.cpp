#include "WindowManagerStandIn.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};

template <typename Reply>
using Owned = std::unique_ptr<Reply, FreeDeleter>;

constexpr std::size_t startupMessagePiece = 20;

} // namespace

WindowManagerStandIn::WindowManagerStandIn()
    : connection_(xcb_connect(nullptr, nullptr))
{
    if (xcb_connection_has_error(connection_))
        throw std::runtime_error("WindowManagerStandIn: no X display");
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    supported_ = atom("_NET_SUPPORTED");
    activeWindow_ = atom("_NET_ACTIVE_WINDOW");
    startupBegin_ = atom("_NET_STARTUP_INFO_BEGIN");
    startupContinued_ = atom("_NET_STARTUP_INFO");
    // Startup-notification messages come with the property-change mask,
    // requests to the window manager with the substructure masks.
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, root_, supported_, XCB_ATOM_ATOM, 32, 1, &activeWindow_);
    // The round trip makes sure that both are in place before a test goes on.
    const Owned<xcb_get_input_focus_reply_t> roundTrip(
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

WindowManagerStandIn::~WindowManagerStandIn()
{
    // Waits for the answer, so that the window manager is gone before a test
    // goes on.
    const Owned<xcb_generic_error_t> error(
        xcb_request_check(connection_, xcb_delete_property_checked(connection_, root_, supported_)));
    xcb_disconnect(connection_);
}

xcb_atom_t WindowManagerStandIn::atom(const char* name) const
{
    const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

const std::vector<std::string>& WindowManagerStandIn::startupMessages()
{
    readPending();
    return startupMessages_;
}

const std::vector<WindowManagerStandIn::ActivationRequest>& WindowManagerStandIn::activationRequests()
{
    readPending();
    return activationRequests_;
}

void WindowManagerStandIn::readPending()
{
    while (const Owned<xcb_generic_event_t> event{xcb_poll_for_event(connection_)}) {
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE)
            take(*reinterpret_cast<const xcb_client_message_event_t*>(event.get()));
    }
}

void WindowManagerStandIn::take(const xcb_client_message_event_t& message)
{
    if (message.type == activeWindow_ && message.format == 32) {
        activationRequests_.push_back({message.window, message.data.data32[0], message.data.data32[1]});
        return;
    }
    if ((message.type != startupBegin_ && message.type != startupContinued_) || message.format != 8)
        return;
    std::string& text = partialMessages_[message.window];
    if (message.type == startupBegin_)
        text.clear();
    const auto* bytes = reinterpret_cast<const char*>(message.data.data8);
    const std::size_t length = strnlen(bytes, startupMessagePiece);
    text.append(bytes, length);
    if (length < startupMessagePiece) {
        startupMessages_.push_back(text);
        partialMessages_.erase(message.window);
    }
}
