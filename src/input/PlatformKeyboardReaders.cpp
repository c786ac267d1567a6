#include "input/PlatformKeyboardReaders.h"

#include "input/wayland/WaylandKeyboardMap.h"
#include "input/x11/X11KeyboardHook.h"
#include "input/x11/X11KeyboardMap.h"
#include "input/x11/X11WindowKeySource.h"

#include <QGuiApplication>
#include <QWindow>

std::unique_ptr<GlobalKeyboardHook> createSystemKeyboardHook()
{
    return std::make_unique<X11KeyboardHook>();
}

namespace {

bool isOnX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

} // namespace

std::unique_ptr<WindowKeySource> createWindowKeySource(QWindow& window, WindowKeySource::EventHandler handler)
{
    // Only on Qt's X11 platform is the window's id an X window.
    if (!isOnX11())
        return nullptr;
    return X11WindowKeySource::open(static_cast<xcb_window_t>(window.winId()), std::move(handler));
}

std::unique_ptr<SystemKeyboardMap> createSystemKeyboardMap()
{
    if (isOnX11())
        return X11KeyboardMap::open();
    // Offscreen, or without a window system, nothing is typed on any display.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return nullptr;
    // The compositor's own map; XWayland is handed the same one, where there
    // is an X display but the compositor's cannot be read.
    if (auto map = WaylandKeyboardMap::open())
        return map;
    return X11KeyboardMap::open();
}
