#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

// A weston of the test's own on the X display, through its X11 backend: its
// seat is the display's keyboard and pointer, so keys typed there with XTest
// reach its Wayland clients as a user's would. It fills the screen, unless
// its output is made smaller, so the pointer is always over it, and listens
// in a runtime folder of its own.
class PrivateWeston {
public:
    PrivateWeston();
    ~PrivateWeston();
    PrivateWeston(const PrivateWeston&) = delete;
    PrivateWeston& operator=(const PrivateWeston&) = delete;

    // Starts it with an output of that size and waits, bounded, until it
    // listens.
    [[nodiscard]] bool start(QSize output = {1920, 1200});
    // As in a crash: every client loses its connection at once.
    void kill();

    // `base` for a client of this compositor: Wayland only, no X display.
    QProcessEnvironment clientEnvironment(QProcessEnvironment base) const;
    // Whether the compositor offers this global interface to its clients.
    bool offers(const QString& interface) const;

private:
    QTemporaryDir runtimeFolder_;
    QProcess weston_;
};
