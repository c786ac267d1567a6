#include "SystemKeyboardHook.h"

#include "x11/X11KeyboardHook.h"
#include "x11/X11KeyboardMap.h"
#include "x11/X11WindowKeySource.h"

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
    // Offscreen or on Wayland, the X display (if any) is not the one typed on.
    if (!isOnX11())
        return nullptr;
    return X11KeyboardMap::open();
}
