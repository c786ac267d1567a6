#pragma once

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

// A window of this application with a text field, shown and in front.
class TestWindow {
public:
    TestWindow();

    QQuickWindow* window() const;
    QQuickItem* textField() const;
    // Brings the window to the front and waits until it has the keyboard.
    bool activate();

private:
    QQmlEngine engine_;
    std::unique_ptr<QQuickWindow> window_;
};
