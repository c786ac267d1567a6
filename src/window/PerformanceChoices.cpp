#include "window/PerformanceChoices.h"

#include "engine/KeyboardLayoutKind.h"
#include "engine/PerformanceThresholds.h"
#include "engine/ScaleEngine.h"

#include <QVariantMap>

QStringList PerformanceChoices::scaleNames()
{
    QStringList names;
    for (const auto& scale : ScaleEngine::scales())
        names.append(QString::fromStdString(scale.name));
    return names;
}

QVariantList PerformanceChoices::keyboardLayouts()
{
    QVariantList entries;
    for (const auto kind : KeyboardLayoutKinds::allCases) {
        const auto text = KeyboardLayoutKinds::displayText(kind);
        const auto raw = KeyboardLayoutKinds::rawValue(kind);
        entries.append(QVariantMap{
            {QStringLiteral("text"), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))},
            {QStringLiteral("value"), QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size()))},
        });
    }
    return entries;
}

QString PerformanceChoices::chordShapeName(int complexity)
{
    if (complexity < ChordComplexity::invertedName)
        return QStringLiteral("Triad");
    if (complexity < ChordComplexity::tenth)
        return QStringLiteral("Inverted");
    if (complexity < ChordComplexity::seventh)
        return QStringLiteral("Tenth");
    if (complexity < ChordComplexity::ninth)
        return QStringLiteral("Seventh");
    if (complexity < ChordComplexity::eleventh)
        return QStringLiteral("Ninth");
    return QStringLiteral("Eleventh");
}

QString PerformanceChoices::octaveLabel(int offset)
{
    return offset > 0 ? QStringLiteral("+%1").arg(offset) : QString::number(offset);
}
