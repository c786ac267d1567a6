#include "window/HistoryGestures.h"

#include "controller/SettingsHistory.h"

#include <QEvent>
#include <QWindow>

HistoryGestures::HistoryGestures(SettingsHistory& history, QWindow& window)
    : QObject(&window)
    , history_(history)
{
    window.installEventFilter(this);
}

// Only watches: the window handles every event as before.
bool HistoryGestures::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        history_.beginGesture();
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        history_.endGesture();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
