#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>

#include <functional>
#include <memory>

class QQuickItem;

// The menus and dialogs Qt Quick shows inside a window, as the key capture
// needs to know them: followed as they open and close, so that a key press
// only reads the answer.
class OpenPopups : public QObject {
    Q_OBJECT

public:
    using Changed = std::function<void(bool takeKeyboard)>;

    // Calls `changed` with the first answer when it is true, then with each
    // change.
    OpenPopups(QQuickWindow& window, Changed changed);

    // The watch the key capture takes; nothing to watch in a window that is
    // not a Qt Quick one.
    static std::unique_ptr<QObject> watch(QWindow& window, Changed changed);

    // Whether a menu, a list of choices or a dialog is open in the window;
    // its keys (arrows, Return, Escape, letters) then belong to it. Tool tips
    // show without taking the keys and do not count.
    bool takeKeyboard() const { return takeKeyboard_; }

private:
    QQuickItem* rootItem() const;
    void followLayers();
    void followOverlay(QQuickItem& overlay);
    void update();
    bool anyShown() const;

    QPointer<QQuickWindow> window_;
    Changed changed_;
    bool takeKeyboard_ = false;
};
