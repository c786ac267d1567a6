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

std::optional<QSize> WindowSizing::targetSize(QSize current, std::optional<int> availableHeight, qreal preferredHeight)
{
    const qreal available = availableHeight ? *availableHeight : preferredHeight;
    const qreal heightLimit = std::max<qreal>(available - 40, minimumSize.height());
    const qreal widthScale = std::clamp(static_cast<qreal>(current.width()) / designWidth, minimumScale, maximumScale);
    const int width = std::min(current.width(), maximumWidth);
    const int height = static_cast<int>(std::lround(std::min(heightLimit, preferredHeight * widthScale)));
    if (std::abs(current.height() - height) <= 2 && std::abs(current.width() - width) <= 2)
        return std::nullopt;
    return QSize(width, height);
}

namespace {

void setSizeLimits(QWindow& window, qreal preferredHeight)
{
    const auto maximum = WindowSizing::maximumSize(preferredHeight);
    window.setMinimumSize(WindowSizing::minimumSize);
    if (WindowSizing::limitsMaximumSize())
        window.setMaximumSize(QSize(static_cast<int>(maximum.width()), static_cast<int>(maximum.height())));
}

// Last, because Qt rewrites the hints when it changes limits or geometry.
void setAspectRatio(QWindow& window, qreal preferredHeight)
{
    Desktop::setAspectRatio(window,
                               QSize(WindowSizing::designWidth, static_cast<int>(std::lround(preferredHeight))));
}

} // namespace

void WindowSizing::applyLimits(QWindow& window, qreal preferredHeight)
{
    setSizeLimits(window, preferredHeight);
    setAspectRatio(window, preferredHeight);
}

void WindowSizing::resizeForPanels(QWindow* window, qreal preferredHeight)
{
    QTimer::singleShot(0, window, [target = QPointer<QWindow>(window), preferredHeight] {
        if (!target)
            return;
        const auto* screen = target->screen() ? target->screen() : QGuiApplication::primaryScreen();
        const auto available = screen ? std::optional<int>(screen->availableGeometry().height()) : std::nullopt;
        const auto size = targetSize(target->size(), available, preferredHeight);
        setSizeLimits(*target, preferredHeight);
        if (size)
            target->setGeometry(QRect(target->geometry().topLeft(), *size));
        setAspectRatio(*target, preferredHeight);
    });
}
