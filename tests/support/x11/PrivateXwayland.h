#pragma once

#include "PrivateWeston.h"

#include <QProcess>
#include <QString>

// An Xwayland of the test's own, the X server of a PrivateWeston for its X11
// clients, as Wayland desktops run one: X11 programs connect to its display
// and hear only the keys typed into their own windows.
class PrivateXwayland {
public:
    explicit PrivateXwayland(const PrivateWeston& weston);
    ~PrivateXwayland();
    PrivateXwayland(const PrivateXwayland&) = delete;
    PrivateXwayland& operator=(const PrivateXwayland&) = delete;

    // Starts it and waits, bounded, until it has picked its display.
    [[nodiscard]] bool start();
    // Its display, ":N", once started.
    QString display() const;

private:
    const PrivateWeston& weston_;
    QProcess xwayland_;
    QString display_;
};
