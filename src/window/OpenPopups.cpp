#include "window/OpenPopups.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace OpenPopups {

// Qt Quick shows every open popup as an item of the window's overlay, the
// item that it makes the first time a popup opens, as a child of the
// window's root item. Those classes are not public, so they are known by
// their names.
bool takeKeyboard(QWindow& window)
{
    auto* quickWindow = qobject_cast<QQuickWindow*>(&window);
    if (!quickWindow)
        return false;
    for (const QQuickItem* layer : quickWindow->contentItem()->childItems()) {
        if (!layer->inherits("QQuickOverlay"))
            continue;
        for (const QQuickItem* shown : layer->childItems()) {
            const QObject* popup = shown->parent();
            if (shown->isVisible() && !(popup && popup->inherits("QQuickToolTip")))
                return true;
        }
    }
    return false;
}

} // namespace OpenPopups
