#pragma once

#include <QString>

#include <deque>
#include <functional>

// The notices the window shows one after another: the one open, and those
// told while it was open, oldest first. Every notice told is shown, also
// one that says what the open one says: a save that failed again after one
// that worked.
class NoticeQueue {
public:
    // Empty while none is open.
    const QString& shown() const { return shown_; }
    // True when `text` is shown at once, false when it waits.
    bool tell(const QString& text);
    // Closes the open notice and shows the next; `changed` runs at each step,
    // so that the window closes its notice before it opens another: a dialog
    // keeps the text it opened with. False when none was open.
    bool dismiss(const std::function<void()>& changed);

private:
    QString shown_;
    std::deque<QString> waiting_;
};
