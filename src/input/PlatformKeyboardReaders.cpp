#include "input/PlatformKeyboardReaders.h"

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
    // A Wayland desktop hands its keyboard map to XWayland as well; offscreen,
    // or without a window system, nothing is typed on any display.
    const QString platform = QGuiApplication::platformName();
    if (!isOnX11() && !platform.startsWith(QLatin1String("wayland")))
        return nullptr;
    return X11KeyboardMap::open();
}
