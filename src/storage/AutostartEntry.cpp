#include "storage/AutostartEntry.h"

#include "storage/ApplicationId.h"

#include <QList>
#include <QStringView>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// The escapes of a desktop entry's string values.
QString unescapedValue(QStringView value)
{
    QString result;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\' || i + 1 == value.size()) {
            result += value[i];
            continue;
        }
        const QChar escaped = value[++i];
        switch (escaped.unicode()) {
        case u's':
            result += u' ';
            break;
        case u'n':
            result += u'\n';
            break;
        case u't':
            result += u'\t';
            break;
        case u'r':
            result += u'\r';
            break;
        case u'\\':
            result += u'\\';
            break;
        default:
            result += u'\\';
            result += escaped;
            break;
        }
    }
    return result;
}

QString escapedValue(const QString& value)
{
    QString result;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'\\':
            result += u"\\\\";
            break;
        case u'\n':
            result += u"\\n";
            break;
        case u'\t':
            result += u"\\t";
            break;
        case u'\r':
            result += u"\\r";
            break;
        default:
            result += c;
            break;
        }
    }
    return result;
}

constexpr QStringView reservedInArguments = u" \t\n\"'\\><~|&;$*?#()`";
constexpr QStringView escapedInQuotes = u"\"`$\\";

// The first argument of an "Exec" value whose string escapes are undone.
QString firstArgument(QStringView exec)
{
    exec = exec.trimmed();
    QString argument;
    if (exec.startsWith(u'"')) {
        for (qsizetype i = 1; i < exec.size() && exec[i] != u'"'; ++i) {
            if (exec[i] == u'\\' && i + 1 < exec.size() && escapedInQuotes.contains(exec[i + 1]))
                ++i;
            argument += exec[i];
        }
    } else {
        for (qsizetype i = 0; i < exec.size() && !exec[i].isSpace(); ++i)
            argument += exec[i];
    }
    return argument.replace(u"%%"_s, u"%"_s);
}

QString quotedArgument(QString argument)
{
    argument.replace(u'%', u"%%"_s);
    if (!std::any_of(argument.begin(), argument.end(), [](QChar c) { return reservedInArguments.contains(c); }))
        return argument;
    QString quoted = u"\""_s;
    for (const QChar c : argument) {
        if (escapedInQuotes.contains(c))
            quoted += u'\\';
        quoted += c;
    }
    return quoted + u'"';
}

} // namespace

AutostartEntry AutostartEntry::parse(const QByteArray& text)
{
    AutostartEntry entry;
    bool inMainGroup = false;
    for (const QString& line : QString::fromUtf8(text).split(u'\n')) {
        const QStringView content = QStringView(line).trimmed();
        if (content.startsWith(u'[')) {
            inMainGroup = content == u"[Desktop Entry]";
            continue;
        }
        const qsizetype equals = content.indexOf(u'=');
        if (!inMainGroup || content.startsWith(u'#') || equals < 0)
            continue;
        const QStringView key = content.left(equals).trimmed();
        const QString value = unescapedValue(content.sliced(equals + 1).trimmed());
        if (key == u"Exec")
            entry.program = firstArgument(value);
        else if ((key == u"Hidden" && value == u"true") || (key == u"X-GNOME-Autostart-enabled" && value == u"false"))
            entry.isSwitchedOff = true;
    }
    return entry;
}

QByteArray AutostartEntry::text(const QString& executable)
{
    const QStringList lines{
        u"[Desktop Entry]"_s,
        u"Type=Application"_s,
        u"Name=TAVRO"_s,
        u"Comment=Play MIDI notes and chords from the computer keyboard"_s,
        u"Exec="_s + escapedValue(quotedArgument(executable)),
        u"Icon="_s + applicationId,
        u"Terminal=false"_s,
    };
    return (lines.join(u'\n') + u'\n').toUtf8();
}
