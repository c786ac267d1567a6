#include "SystemKeyboardHook.h"

#include "x11/X11KeyboardHook.h"
#include "x11/X11WindowKeySource.h"

#include <QGuiApplication>
#include <QWindow>

std::unique_ptr<GlobalKeyboardHook> createSystemKeyboardHook()
{
    return std::make_unique<X11KeyboardHook>();
}

std::unique_ptr<WindowKeySource> createWindowKeySource(QWindow& window, WindowKeySource::EventHandler handler)
{
    // Only on Qt's X11 platform is the window's id an X window.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    return X11WindowKeySource::open(static_cast<xcb_window_t>(window.winId()), std::move(handler));
}
