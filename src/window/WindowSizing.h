#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

#include <optional>


// The size rules of the main window. Its content is laid out at a design
// width of 1280 and a design height that grows with the open panels, then
// scaled to the window, never below a readable size: a window too small for
// that scrolls. The window itself follows the panels within the screen's
// available area, which it never leaves.
class WindowSizing : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int designWidth READ designWidthValue CONSTANT)
    Q_PROPERTY(bool limitsMaximumSize READ limitsMaximumSize CONSTANT)

public:
    static constexpr int designWidth = 1280;
    // The captions, 11 px in the design, stay above 9 px.
    static constexpr qreal minimumScale = 0.85;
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
    // The smallest size the window allows: 720 by 520, or the available area
    // where that is smaller.
    static QSize minimumSizeWithin(std::optional<QSize> available);
    // The size the window should take for the design height, or nothing when
    // it is already within 2 points of it: no larger than the available area,
    // with 40 points to spare for the title bar where there is room. Without
    // a screen, the available height is the design height itself.
    static std::optional<QSize> targetSize(QSize current, std::optional<QSize> available, qreal preferredHeight);
    // The frame moved, as little as it takes, into the available area; its
    // top left corner stays inside where the frame is larger.
    static QRect placedInside(QRect frame, QRect available);
    // The window's place at launch: the size of the closed panels as far as
    // the area allows, in its middle.
    static QRect launchGeometry(QRect available);

    // On the next turn of the event loop, so that it follows the layout
    // change that asked for it: sets the limits and aspect ratio for the
    // design height and resizes the window, keeping its top edge.
    Q_INVOKABLE static void resizeForPanels(QWindow* window, qreal preferredHeight);
    // The limits and aspect ratio alone, as the window has them at launch.
    static void applyLimits(QWindow& window, qreal preferredHeight);
    // The launch geometry within the window's screen, and its limits.
    static void placeAtLaunch(QWindow& window);
};
