#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// A launcher's startup id (DESKTOP_STARTUP_ID) as the startup-notification
// protocol of freedesktop.org defines it: the launch it names, and the time
// of the user's action that started it.
namespace X11StartupId {

// The X server time after "_TIME" at the id's end, where there is one. Time
// 0 stands for "now" in X and would let any request through, so an id with
// it carries no time.
std::optional<std::uint32_t> userTime(const QString& startupId);
// The protocol's "remove" message, which ends the launch's busy feedback;
// the id is quoted where it holds spaces, quotes or backslashes.
QByteArray removeMessage(const QString& startupId);

} // namespace X11StartupId
