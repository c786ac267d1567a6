#pragma once

#include <QByteArray>
#include <QString>

// The desktop entry that starts the application when the user logs in, as the
// freedesktop.org Desktop Entry and Autostart standards define it.
struct AutostartEntry {
    // The program the entry starts: the first word of "Exec", unquoted.
    QString program;
    // The user switched the entry off in the desktop's startup settings:
    // "Hidden=true" or "X-GNOME-Autostart-enabled=false".
    bool isSwitchedOff = false;

    bool operator==(const AutostartEntry&) const = default;

    static AutostartEntry parse(const QByteArray& text);
    // An entry that starts the executable without arguments.
    static QByteArray text(const QString& executable);
};
