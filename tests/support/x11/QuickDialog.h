#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

// One of Qt Quick's own dialogs, drawn inside a window as Qt shows them
// where the desktop offers no dialog of its own: read from what it shows and
// answered through its buttons, as a person would.
class QuickDialog {
public:
    // The open dialogs of that implementation class ("QQuickFileDialogImpl",
    // "QQuickMessageDialogImpl") over the window.
    static std::vector<QuickDialog> openOver(QQuickWindow& window, const char* className);
    // Waits until the window has drawn a frame: Qt has then opened the
    // dialogs it was asked for and laid them out. False when none came.
    static bool waitForFrame(QQuickWindow& window);

    // A property of the dialog itself, such as "title" or "currentFolder".
    QVariant value(const char* property) const;
    // The texts of its row of buttons, in their order.
    QStringList buttons() const;
    // The visible item inside with that object name, or none.
    QQuickItem* find(QStringView objectName) const;
    // The visible items inside that have the property, such as the entries of
    // a list that show a "fileName".
    QList<QQuickItem*> itemsWith(const char* property) const;

    // What it covers of the window, in the window's coordinates.
    QRectF area() const;

    // Clicks the item once the window has laid the dialog out.
    void click(QQuickItem& item) const;
    // False when no button of its row shows that text.
    bool clickButton(QStringView text) const;
    // Closes it unanswered, for a test that could not answer it.
    void reject() const;
    // Gone from the window, answered or not.
    bool isClosed() const;

private:
    QuickDialog(QQuickWindow& window, QQuickItem& frame);

    QList<QQuickItem*> itemsInside(const std::function<bool(const QQuickItem&)>& matches) const;

    QPointer<QQuickWindow> window_;
    // The item Qt draws the dialog in; its owner is the dialog.
    QPointer<QQuickItem> frame_;
};
