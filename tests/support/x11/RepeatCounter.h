#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QObject>

// Counts the auto-repeated key presses that reach the object it filters,
// before any capture consumes them.
class RepeatCounter : public QObject {
public:
    int repeats = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->isAutoRepeat())
            ++repeats;
        return false;
    }
};
