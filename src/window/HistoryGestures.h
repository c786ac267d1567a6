#pragma once

#include <QObject>

class QWindow;
class SettingsHistory;

// A press of the pointer in the window opens a gesture of the settings'
// history and its release closes it: a slider's drag from press to
// release is one step of Undo.
class HistoryGestures : public QObject {
    Q_OBJECT

public:
    // Both must outlive it.
    HistoryGestures(SettingsHistory& history, QWindow& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SettingsHistory& history_;
};
