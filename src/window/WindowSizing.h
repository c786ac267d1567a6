#pragma once

#include <QObject>
#include <QSize>
#include <QSizeF>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

#include <optional>


// The size rules of the main window. Its content is laid out at a design
// width of 1280 and a design height that grows with the open panels, then
// scaled to the window; the window itself follows the panels.
class WindowSizing : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int designWidth READ designWidthValue CONSTANT)
    Q_PROPERTY(bool limitsMaximumSize READ limitsMaximumSize CONSTANT)

public:
    static constexpr int designWidth = 1280;
    static constexpr qreal minimumScale = 0.58;
    static constexpr qreal maximumScale = 1.25;
    static constexpr QSize minimumSize{720, 520};
    static constexpr int maximumWidth = 1600;

    using QObject::QObject;

    static int designWidthValue() { return designWidth; }
    // A Wayland compositor that maximises a window, or makes it fullscreen,
    // gives it the size to take, whatever its maximum: weston ends a client
    // that stays smaller. There windows get no maximum size, and the content
    // keeps its aspect inside whatever size they are given.
    static bool limitsMaximumSize();

    // Whether a window in these states takes the size of its panels; one
    // that is maximised or fullscreen keeps the size it was given.
    static bool followsPanels(Qt::WindowStates states);
    Q_INVOKABLE static int preferredWindowHeight(bool advancedVisible, bool settingsVisible);
    Q_INVOKABLE static qreal scaleFactor(qreal width, qreal height, qreal preferredHeight);
    static QSizeF maximumSize(qreal preferredHeight);
    // The size the window should take for the design height, or nothing when
    // it is already within 2 points of it. Without a screen, the available
    // height is the design height itself.
    static std::optional<QSize> targetSize(QSize current, std::optional<int> availableHeight, qreal preferredHeight);

    // On the next turn of the event loop, so that it follows the layout
    // change that asked for it: sets the limits and aspect ratio for the
    // design height and resizes the window, keeping its top edge.
    Q_INVOKABLE static void resizeForPanels(QWindow* window, qreal preferredHeight);
    // The limits and aspect ratio alone, as the window has them at launch.
    static void applyLimits(QWindow& window, qreal preferredHeight);
};
