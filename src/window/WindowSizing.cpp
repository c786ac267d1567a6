#include "window/WindowSizing.h"

#include "desktop/Desktop.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

bool WindowSizing::limitsMaximumSize()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool WindowSizing::followsPanels(Qt::WindowStates states)
{
    return !(states & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

int WindowSizing::preferredWindowHeight(bool advancedVisible, bool settingsVisible)
{
    return 805 + (advancedVisible ? 104 : 0) + (settingsVisible ? 232 : 0);
}

qreal WindowSizing::scaleFactor(qreal width, qreal height, qreal preferredHeight)
{
    const auto widthScale = std::clamp(width / designWidth, minimumScale, maximumScale);
    const auto heightScale = std::clamp(height / std::max<qreal>(preferredHeight, 1), minimumScale, maximumScale);
    return std::min(widthScale, heightScale);
}

QSizeF WindowSizing::maximumSize(qreal preferredHeight)
{
    return {static_cast<qreal>(maximumWidth), preferredHeight * maximumScale};
}

QSize WindowSizing::minimumSizeWithin(std::optional<QSize> available)
{
    return available ? minimumSize.boundedTo(*available) : minimumSize;
}

std::optional<QSize> WindowSizing::targetSize(QSize current, std::optional<QSize> available, qreal preferredHeight)
{
    const qreal availableHeight = available ? available->height() : preferredHeight;
    const qreal heightLimit = std::min<qreal>(std::max<qreal>(availableHeight - 40, minimumSize.height()), availableHeight);
    const qreal widthScale = std::clamp(static_cast<qreal>(current.width()) / designWidth, minimumScale, maximumScale);
    const int width = std::min({current.width(), maximumWidth, available ? available->width() : maximumWidth});
    const int height = static_cast<int>(std::lround(std::min(heightLimit, preferredHeight * widthScale)));
    if (std::abs(current.height() - height) <= 2 && std::abs(current.width() - width) <= 2)
        return std::nullopt;
    return QSize(width, height);
}

QRect WindowSizing::placedInside(QRect frame, QRect available)
{
    frame.moveRight(std::min(frame.right(), available.right()));
    frame.moveBottom(std::min(frame.bottom(), available.bottom()));
    frame.moveLeft(std::max(frame.left(), available.left()));
    frame.moveTop(std::max(frame.top(), available.top()));
    return frame;
}

QRect WindowSizing::launchGeometry(QRect available)
{
    const int designHeight = preferredWindowHeight(false, false);
    const QSize start = QSize(designWidth, designHeight).boundedTo(available.size());
    QRect frame(QPoint(), targetSize(start, available.size(), designHeight).value_or(start));
    frame.moveCenter(available.center());
    return placedInside(frame, available);
}

namespace {

// A Wayland compositor tells its clients nothing of its panels and docks:
// there the available area is the whole output, and room is left for a panel.
constexpr int untoldPanelHeight = 32;

std::optional<QRect> availableArea(const QWindow& window)
{
    const auto* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    const QRect available = screen->availableGeometry();
    if (!WindowSizing::limitsMaximumSize() && available == screen->geometry())
        return available.adjusted(0, untoldPanelHeight, 0, 0);
    return available;
}

std::optional<QSize> sizeOf(std::optional<QRect> area)
{
    return area ? std::optional<QSize>(area->size()) : std::nullopt;
}

void setSizeLimits(QWindow& window, qreal preferredHeight)
{
    const auto maximum = WindowSizing::maximumSize(preferredHeight);
    window.setMinimumSize(WindowSizing::minimumSizeWithin(sizeOf(availableArea(window))));
    if (WindowSizing::limitsMaximumSize())
        window.setMaximumSize(QSize(static_cast<int>(maximum.width()), static_cast<int>(maximum.height())));
}

// Last, because Qt rewrites the hints when it changes limits or geometry.
void setAspectRatio(QWindow& window, qreal preferredHeight)
{
    Desktop::setAspectRatio(window,
                               QSize(WindowSizing::designWidth, static_cast<int>(std::lround(preferredHeight))));
}

// The window at that size, its frame (title bar and borders) inside the
// available area.
void resizeInside(QWindow& window, QSize size, std::optional<QRect> available)
{
    const QMargins frame = window.frameMargins();
    QRect geometry(window.geometry().topLeft(), size);
    if (available)
        geometry = WindowSizing::placedInside(geometry.marginsAdded(frame), *available).marginsRemoved(frame);
    window.setGeometry(geometry);
}

} // namespace

void WindowSizing::applyLimits(QWindow& window, qreal preferredHeight)
{
    setSizeLimits(window, preferredHeight);
    setAspectRatio(window, preferredHeight);
}

void WindowSizing::placeAtLaunch(QWindow& window)
{
    const int designHeight = preferredWindowHeight(false, false);
    if (const auto available = availableArea(window))
        window.setGeometry(launchGeometry(*available));
    else
        window.resize(designWidth, designHeight);
    applyLimits(window, designHeight);
}

void WindowSizing::resizeForPanels(QWindow* window, qreal preferredHeight)
{
    QTimer::singleShot(0, window, [target = QPointer<QWindow>(window), preferredHeight] {
        // A maximised or fullscreen window has the size the window manager
        // gave it, which a Wayland compositor holds the client to: the
        // content lays itself out inside it, and the window follows the
        // panels again once it is restored.
        if (!target || !followsPanels(target->windowStates()))
            return;
        const auto available = availableArea(*target);
        const auto size = targetSize(target->size(), sizeOf(available), preferredHeight);
        setSizeLimits(*target, preferredHeight);
        if (size)
            resizeInside(*target, *size, available);
        setAspectRatio(*target, preferredHeight);
    });
}
