#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

// Another client on the X display in the window manager's place, as far as
// the messages that clients send to the root window go: it lists
// _NET_ACTIVE_WINDOW as supported while it lives, and hears the
// startup-notification messages and the activation requests (which it does
// not carry out).
class WindowManagerStandIn {
public:
    struct ActivationRequest {
        xcb_window_t window;
        std::uint32_t source;
        std::uint32_t userTime;

        bool operator==(const ActivationRequest&) const = default;
        friend void PrintTo(const ActivationRequest& request, std::ostream* out)
        {
            *out << "{window " << request.window << ", source " << request.source << ", time " << request.userTime
                 << '}';
        }
    };

    WindowManagerStandIn();
    ~WindowManagerStandIn();

    WindowManagerStandIn(const WindowManagerStandIn&) = delete;
    WindowManagerStandIn& operator=(const WindowManagerStandIn&) = delete;

    // The complete startup-notification messages heard so far, in order.
    const std::vector<std::string>& startupMessages();
    const std::vector<ActivationRequest>& activationRequests();

private:
    void readPending();
    void take(const xcb_client_message_event_t& message);
    xcb_atom_t atom(const char* name) const;

    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t supported_ = XCB_ATOM_NONE;
    xcb_atom_t activeWindow_ = XCB_ATOM_NONE;
    xcb_atom_t startupBegin_ = XCB_ATOM_NONE;
    xcb_atom_t startupContinued_ = XCB_ATOM_NONE;
    // Messages still arriving, by the window that names each.
    std::map<xcb_window_t, std::string> partialMessages_;
    std::vector<std::string> startupMessages_;
    std::vector<ActivationRequest> activationRequests_;
};
