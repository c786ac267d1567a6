#pragma once

#include <QRect>

class QWindow;

// Where a window lies on the screen as the X server has it, which is what
// the user sees and clicks; Qt's own idea of it can differ, for instance
// after a window manager refused a resize.
namespace ServerWindowGeometry {

// Empty when the server does not know the window.
QRect of(QWindow& window);

} // namespace ServerWindowGeometry
