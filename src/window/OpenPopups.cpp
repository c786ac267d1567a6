#include "window/OpenPopups.h"

#include <QQuickItem>

namespace {

// Qt Quick shows every open popup as an item of the window's overlay, the
// item that it makes the first time a popup opens, as a child of the
// window's root item. Those classes are not public, so they are known by
// their names.
bool isOverlay(const QQuickItem& layer)
{
    return layer.inherits("QQuickOverlay");
}

bool takesKeyboard(const QQuickItem& shown)
{
    const QObject* popup = shown.parent();
    return shown.isVisible() && !(popup && popup->inherits("QQuickToolTip"));
}

} // namespace

OpenPopups::OpenPopups(QQuickWindow& window, Changed changed)
    : window_(&window)
    , changed_(std::move(changed))
{
    connect(window.contentItem(), &QQuickItem::childrenChanged, this, &OpenPopups::followLayers);
    followLayers();
}

std::unique_ptr<QObject> OpenPopups::watch(QWindow& window, Changed changed)
{
    auto* quickWindow = qobject_cast<QQuickWindow*>(&window);
    if (!quickWindow)
        return nullptr;
    return std::make_unique<OpenPopups>(*quickWindow, std::move(changed));
}

// The window lets go of its root item before it destroys it, which tells
// the changes of its children on the way.
QQuickItem* OpenPopups::rootItem() const
{
    return window_ ? window_->contentItem() : nullptr;
}

void OpenPopups::followLayers()
{
    QQuickItem* root = rootItem();
    if (!root)
        return;
    for (QQuickItem* layer : root->childItems()) {
        if (isOverlay(*layer))
            followOverlay(*layer);
    }
    update();
}

// A popup's item joins the overlay when the popup first opens and shows or
// hides with it from then on.
void OpenPopups::followOverlay(QQuickItem& overlay)
{
    connect(&overlay, &QQuickItem::childrenChanged, this, &OpenPopups::followLayers, Qt::UniqueConnection);
    for (QQuickItem* shown : overlay.childItems())
        connect(shown, &QQuickItem::visibleChanged, this, &OpenPopups::update, Qt::UniqueConnection);
}

void OpenPopups::update()
{
    const bool taken = anyShown();
    if (taken == takeKeyboard_)
        return;
    takeKeyboard_ = taken;
    if (changed_)
        changed_(taken);
}

bool OpenPopups::anyShown() const
{
    const QQuickItem* root = rootItem();
    if (!root)
        return false;
    for (const QQuickItem* layer : root->childItems()) {
        if (!isOverlay(*layer))
            continue;
        for (const QQuickItem* shown : layer->childItems()) {
            if (takesKeyboard(*shown))
                return true;
        }
    }
    return false;
}
