#include "X11Desktop.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// WM_NORMAL_HINTS as ICCCM lays it out: eighteen 32-bit fields, of which
// TAVRO touches the flags and the aspect ratio range.
using SizeHints = std::array<std::uint32_t, 18>;
constexpr std::size_t flagsField = 0;
constexpr std::size_t minAspectField = 11;
constexpr std::size_t maxAspectField = 13;
constexpr std::uint32_t aspectFlag = 1u << 7;

xcb_connection_t* connection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// All zero where the window has no such hints yet.
SizeHints readHints(xcb_connection_t* connection, xcb_window_t window)
{
    SizeHints hints{};
    const auto cookie = xcb_get_property(connection, 0, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0,
                                         static_cast<std::uint32_t>(hints.size()));
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || reply->format != 32)
        return hints;
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    const auto bytes = static_cast<std::size_t>(xcb_get_property_value_length(reply.get()));
    std::copy_n(values, std::min(hints.size(), bytes / sizeof(std::uint32_t)), hints.begin());
    return hints;
}

} // namespace

namespace X11Desktop {

void setAspectRatio(QWindow& window, QSize ratio)
{
    auto* x11 = connection();
    if (!x11 || ratio.isEmpty())
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    SizeHints hints = readHints(x11, id);
    hints[flagsField] |= aspectFlag;
    for (const std::size_t field : {minAspectField, maxAspectField}) {
        hints[field] = static_cast<std::uint32_t>(ratio.width());
        hints[field + 1] = static_cast<std::uint32_t>(ratio.height());
    }
    xcb_change_property(x11, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                        static_cast<std::uint32_t>(hints.size()), hints.data());
    xcb_flush(x11);
}

std::optional<QSize> aspectRatio(QWindow& window)
{
    auto* x11 = connection();
    if (!x11)
        return std::nullopt;
    const SizeHints hints = readHints(x11, static_cast<xcb_window_t>(window.winId()));
    if (!(hints[flagsField] & aspectFlag))
        return std::nullopt;
    return QSize(static_cast<int>(hints[minAspectField]), static_cast<int>(hints[minAspectField + 1]));
}

void bell()
{
    if (auto* x11 = connection()) {
        xcb_bell(x11, 0);
        xcb_flush(x11);
    }
}

} // namespace X11Desktop
