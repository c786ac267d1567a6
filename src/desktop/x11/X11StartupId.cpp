#include "desktop/x11/X11StartupId.h"

#include <algorithm>
#include <limits>

namespace {

const QString timeMarker = QStringLiteral("_TIME");

// A value of the protocol's key-value strings: plain where it can be, in
// double quotes otherwise, with a backslash before each quote and backslash.
QByteArray quotedValue(const QByteArray& value)
{
    if (!std::ranges::any_of(value, [](char c) { return c == ' ' || c == '"' || c == '\\'; }))
        return value;
    QByteArray quoted = "\"";
    for (const char c : value) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

namespace X11StartupId {

std::optional<std::uint32_t> userTime(const QString& startupId)
{
    const qsizetype marker = startupId.lastIndexOf(timeMarker);
    if (marker < 0)
        return std::nullopt;
    const QStringView digits = QStringView(startupId).sliced(marker + timeMarker.size());
    // toULongLong would also take a sign or spaces.
    if (digits.isEmpty() || !std::ranges::all_of(digits, [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    bool ok = false;
    const qulonglong time = digits.toULongLong(&ok);
    if (!ok || time == 0 || time > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    return static_cast<std::uint32_t>(time);
}

QByteArray removeMessage(const QString& startupId)
{
    return "remove: ID=" + quotedValue(startupId.toUtf8());
}

} // namespace X11StartupId
