#pragma once

#include "input/SystemKeyboardMap.h"

#include <QSocketNotifier>

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon.h>

#include <memory>
#include <string>

// The core keyboard's map on an X display, through xkbcommon, read over an X
// connection of its own on the main thread. XKB tells this connection of
// every new map (setxkbmap, a desktop's layout settings) and of every
// switch between the map's layouts, and the keycaps follow at once.
class X11KeyboardMap final : public SystemKeyboardMap {
    Q_OBJECT

public:
    // Nothing when there is no X display or it lacks the XKB extension.
    static std::unique_ptr<X11KeyboardMap> open();
    ~X11KeyboardMap() override;

    X11KeyboardMap(const X11KeyboardMap&) = delete;
    X11KeyboardMap& operator=(const X11KeyboardMap&) = delete;

    std::optional<QString> keycap(std::int64_t keyCode) const override;
    std::optional<KeyboardLayoutKind> layoutKind() const override;

private:
    struct Deleters {
        void operator()(xkb_context* context) const { xkb_context_unref(context); }
        void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
        void operator()(xkb_state* state) const { xkb_state_unref(state); }
    };

    X11KeyboardMap(xcb_connection_t* connection, std::int32_t deviceId, std::uint8_t firstEvent);
    bool loadMap();
    // Handles what XKB has sent, once the socket has it.
    void readEvents();
    void handleXkbEvent(const xcb_generic_event_t& event);
    // The XKB layout name of the active group, from the root window's rule
    // names that setxkbmap and the desktops keep there.
    std::string activeLayoutName() const;

    xcb_connection_t* connection_;
    std::int32_t deviceId_;
    std::uint8_t firstEvent_;
    std::unique_ptr<xkb_context, Deleters> context_;
    std::unique_ptr<xkb_keymap, Deleters> keymap_;
    std::unique_ptr<xkb_state, Deleters> state_;
    QSocketNotifier notifier_;
};
