#include "QuickDialog.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

void collectVisible(QQuickItem& item, const std::function<bool(const QQuickItem&)>& matches,
                    QList<QQuickItem*>& found)
{
    if (!item.isVisible())
        return;
    if (matches(item))
        found.append(&item);
    for (QQuickItem* child : item.childItems())
        collectVisible(*child, matches, found);
}

QList<QQuickItem*> visibleItems(QQuickItem& root, const std::function<bool(const QQuickItem&)>& matches)
{
    QList<QQuickItem*> found;
    collectVisible(root, matches, found);
    return found;
}

bool isDialogButton(const QQuickItem& item)
{
    return item.inherits("QQuickAbstractButton") && item.parent() && item.parent()->inherits("QQuickDialogButtonBox");
}

} // namespace

std::vector<QuickDialog> QuickDialog::openOver(QQuickWindow& window, const char* className)
{
    // Each open popup's frame is an item of the window's overlay, which is a
    // child of the content item; the popup itself owns the frame.
    std::vector<QuickDialog> dialogs;
    const auto frames = visibleItems(*window.contentItem(), [className](const QQuickItem& item) {
        return item.inherits("QQuickPopupItem") && item.parent() && item.parent()->inherits(className);
    });
    for (QQuickItem* frame : frames)
        dialogs.push_back(QuickDialog(window, *frame));
    return dialogs;
}

bool QuickDialog::waitForFrame(QQuickWindow& window)
{
    // Qt places and lays out popups while it polishes the window for its
    // next frame.
    QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
    window.update();
    return frames.wait(5000);
}

QuickDialog::QuickDialog(QQuickWindow& window, QQuickItem& frame)
    : window_(&window)
    , frame_(&frame)
{
}

QVariant QuickDialog::value(const char* property) const
{
    return frame_ ? frame_->parent()->property(property) : QVariant();
}

QStringList QuickDialog::buttons() const
{
    QStringList texts;
    for (const QQuickItem* button : itemsInside(isDialogButton))
        texts.append(button->property("text").toString());
    return texts;
}

QQuickItem* QuickDialog::find(QStringView objectName) const
{
    const auto found = itemsInside([objectName](const QQuickItem& item) { return item.objectName() == objectName; });
    return found.isEmpty() ? nullptr : found.first();
}

QList<QQuickItem*> QuickDialog::itemsWith(const char* property) const
{
    return itemsInside([property](const QQuickItem& item) { return item.metaObject()->indexOfProperty(property) >= 0; });
}

QRectF QuickDialog::area() const
{
    return frame_ ? frame_->mapRectToScene(QRectF(0, 0, frame_->width(), frame_->height())) : QRectF();
}

void QuickDialog::click(QQuickItem& item) const
{
    waitForFrame(*window_);
    const QPointF centre = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre.toPoint());
}

bool QuickDialog::clickButton(QStringView text) const
{
    const auto found = itemsInside(
        [text](const QQuickItem& item) { return isDialogButton(item) && item.property("text").toString() == text; });
    if (found.isEmpty())
        return false;
    click(*found.first());
    return true;
}

void QuickDialog::reject() const
{
    if (frame_)
        QMetaObject::invokeMethod(frame_->parent(), "reject");
}

QList<QQuickItem*> QuickDialog::itemsInside(const std::function<bool(const QQuickItem&)>& matches) const
{
    return frame_ ? visibleItems(*frame_, matches) : QList<QQuickItem*>();
}

bool QuickDialog::isClosed() const
{
    return !frame_ || !frame_->isVisible();
}
