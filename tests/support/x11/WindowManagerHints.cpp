#include "WindowManagerHints.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// The first fields of WM_HINTS (ICCCM 4.1.2.4), and the one flag and state
// read here.
struct Hints {
    std::uint32_t flags;
    std::uint32_t input;
    std::uint32_t initialState;
};
constexpr std::uint32_t stateHint = 1u << 1;
constexpr std::uint32_t iconicState = 3;

struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};

} // namespace

namespace WindowManagerHints {

bool startsIconic(QWindow& window)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return false;
    xcb_connection_t* connection = x11->connection();
    const auto cookie = xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()), XCB_ATOM_WM_HINTS,
                                         XCB_ATOM_WM_HINTS, 0, sizeof(Hints) / 4);
    const std::unique_ptr<xcb_get_property_reply_t, FreeDeleter> reply(
        xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) < static_cast<int>(sizeof(Hints)))
        return false;
    const auto* hints = static_cast<const Hints*>(xcb_get_property_value(reply.get()));
    return (hints->flags & stateHint) && hints->initialState == iconicState;
}

} // namespace WindowManagerHints
