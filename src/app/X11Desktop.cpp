#include "X11Desktop.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace {

Display* display()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

struct HintsDeleter {
    void operator()(XSizeHints* hints) const { XFree(hints); }
};

std::unique_ptr<XSizeHints, HintsDeleter> readHints(Display* connection, Window window)
{
    std::unique_ptr<XSizeHints, HintsDeleter> hints(XAllocSizeHints());
    long supplied = 0;
    if (hints && !XGetWMNormalHints(connection, window, hints.get(), &supplied))
        hints->flags = 0;
    return hints;
}

} // namespace

namespace X11Desktop {

void setAspectRatio(QWindow& window, QSize ratio)
{
    auto* connection = display();
    if (!connection || ratio.isEmpty())
        return;
    const auto id = static_cast<Window>(window.winId());
    auto hints = readHints(connection, id);
    if (!hints)
        return;
    hints->flags |= PAspect;
    hints->min_aspect.x = hints->max_aspect.x = ratio.width();
    hints->min_aspect.y = hints->max_aspect.y = ratio.height();
    XSetWMNormalHints(connection, id, hints.get());
    XFlush(connection);
}

std::optional<QSize> aspectRatio(QWindow& window)
{
    auto* connection = display();
    if (!connection)
        return std::nullopt;
    auto hints = readHints(connection, static_cast<Window>(window.winId()));
    if (!hints || !(hints->flags & PAspect))
        return std::nullopt;
    return QSize(hints->min_aspect.x, hints->min_aspect.y);
}

void bell()
{
    if (auto* connection = display()) {
        XBell(connection, 0);
        XFlush(connection);
    }
}

} // namespace X11Desktop
