#include "desktop/Desktop.h"

#include "desktop/x11/X11StartupId.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

// WM_NORMAL_HINTS as ICCCM lays it out: eighteen 32-bit fields, of which
// TAVRO touches the flags and the aspect ratio range.
using SizeHints = std::array<std::uint32_t, 18>;
constexpr std::size_t flagsField = 0;
constexpr std::size_t minAspectField = 11;
constexpr std::size_t maxAspectField = 13;
constexpr std::uint32_t aspectFlag = 1u << 7;

// Startup-notification messages travel in pieces of this many bytes.
constexpr qsizetype startupMessagePiece = 20;
// EWMH's source indication of a request from an ordinary application.
constexpr std::uint32_t fromApplication = 1;
// Far more atoms than any window manager lists as supported.
constexpr std::uint32_t supportedAtomsRead = 4096;

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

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
    const ReplyPointer<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr),
                                                       &std::free);
    if (!reply || reply->format != 32)
        return hints;
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    const auto bytes = static_cast<std::size_t>(xcb_get_property_value_length(reply.get()));
    std::copy_n(values, std::min(hints.size(), bytes / sizeof(std::uint32_t)), hints.begin());
    return hints;
}

xcb_atom_t atom(xcb_connection_t* connection, std::string_view name)
{
    const ReplyPointer<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The root window of the window's screen, where desktop-wide messages go.
xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window)
{
    const ReplyPointer<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &std::free);
    return reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

// Whether the window manager lists `feature` in _NET_SUPPORTED; without a
// window manager nobody answers a request to it.
bool supportedByWindowManager(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t feature)
{
    const ReplyPointer<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0,
                             supportedAtomsRead),
            nullptr),
        &std::free);
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const auto count = static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / sizeof(xcb_atom_t);
    return std::find(atoms, atoms + count, feature) != atoms + count;
}

// Sends a startup-notification message to every client that listens on the
// root window: in pieces of client messages, the first of type
// _NET_STARTUP_INFO_BEGIN, the rest _NET_STARTUP_INFO, ending with a nul
// byte. The pieces name a window made for the message alone, by which a
// listener tells them from the pieces of other senders' messages.
void broadcastStartupMessage(xcb_connection_t* connection, xcb_window_t root, const QByteArray& message)
{
    const xcb_atom_t beginType = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t continuedType = atom(connection, "_NET_STARTUP_INFO");
    const xcb_window_t sender = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, sender, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const QByteArray text = message + '\0';
    for (qsizetype offset = 0; offset < text.size(); offset += startupMessagePiece) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = sender;
        event.type = offset == 0 ? beginType : continuedType;
        const QByteArray piece = text.mid(offset, startupMessagePiece);
        std::copy(piece.begin(), piece.end(), std::begin(event.data.data8));
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&event));
    }
    xcb_destroy_window(connection, sender);
    xcb_flush(connection);
}

} // namespace

namespace Desktop {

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

void endStartupNotification(QWindow& window, const QString& startupId)
{
    auto* x11 = connection();
    if (!x11 || startupId.isEmpty())
        return;
    if (const xcb_window_t root = rootOf(x11, static_cast<xcb_window_t>(window.winId())))
        broadcastStartupMessage(x11, root, X11StartupId::removeMessage(startupId));
}

void endStartupNotification(const QString& startupId)
{
    auto* x11 = connection();
    if (!x11 || startupId.isEmpty())
        return;
    broadcastStartupMessage(x11, xcb_setup_roots_iterator(xcb_get_setup(x11)).data->root,
                            X11StartupId::removeMessage(startupId));
}

bool requestActivationForLaunch(QWindow& window, const QString& startupId)
{
    auto* x11 = connection();
    const auto userTime = X11StartupId::userTime(startupId);
    if (!x11 || !userTime)
        return false;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = rootOf(x11, id);
    const xcb_atom_t activeWindow = atom(x11, "_NET_ACTIVE_WINDOW");
    if (!root || !supportedByWindowManager(x11, root, activeWindow))
        return false;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = activeWindow;
    event.data.data32[0] = fromApplication;
    event.data.data32[1] = *userTime;
    // No window of TAVRO's is active that the request would come from.
    event.data.data32[2] = XCB_WINDOW_NONE;
    xcb_send_event(x11, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(x11);
    return true;
}

} // namespace Desktop
