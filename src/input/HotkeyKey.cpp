#include "HotkeyKey.h"

#include <QTextBoundaryFinder>

namespace HotkeyKey {

QString normalized(const QString& key)
{
    const QString trimmed = key.trimmed();
    if (trimmed.isEmpty())
        return defaultKey;
    // A character such as an accented letter written with a combining mark
    // spans several code units; keep all of them.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, trimmed);
    graphemes.toEnd();
    const qsizetype lastStart = graphemes.toPreviousBoundary();
    // A mark after a space joins the space's character; trimming once more
    // keeps the result its own normal form, so it reads back as stored.
    return trimmed.mid(lastStart).toLower().trimmed();
}

} // namespace HotkeyKey
