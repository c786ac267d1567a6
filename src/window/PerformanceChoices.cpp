#include "window/PerformanceChoices.h"

#include "engine/Clamp.h"
#include "engine/ClavioState.h"
#include "engine/KeyboardLayoutKind.h"
#include "engine/PerformanceThresholds.h"
#include "engine/ScaleEngine.h"
#include "window/GeneralMidiPrograms.h"

#include <QCoreApplication>

#include <QVariantMap>

#include <string_view>

namespace {

// The octaves a menu offers, lowest first.
constexpr int lowestOctave = OctaveBounds::lowest;
constexpr int highestOctave = OctaveBounds::highest;
constexpr int highestMelodyOctave = OctaveBounds::highestMelody;
constexpr int mostChordNotes = 16;
constexpr int deepestBassOctave = 2;

QString text(std::string_view value)
{
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

QVariantMap entry(const QString& text, const QVariant& value)
{
    return {{QStringLiteral("text"), text}, {QStringLiteral("value"), value}};
}

QVariantList numberedEntries(int first, int last)
{
    QVariantList entries;
    for (int number = first; number <= last; ++number)
        entries.append(entry(QString::number(number), number));
    return entries;
}

QVariantList octaveEntries(int highest)
{
    QVariantList entries;
    for (int offset = lowestOctave; offset <= highest; ++offset)
        entries.append(entry(PerformanceChoices::octaveLabel(offset), offset));
    return entries;
}

SettingRange range(std::int64_t from, std::int64_t to, std::int64_t defaultValue)
{
    return {static_cast<int>(from), static_cast<int>(to), static_cast<int>(defaultValue)};
}

} // namespace

QVariantList PerformanceChoices::roots()
{
    QVariantList entries;
    for (int semitone = 0; semitone < 12; ++semitone)
        entries.append(entry(QString::fromStdString(ScaleEngine::pitchName(semitone, false)), semitone));
    return entries;
}

QVariantList PerformanceChoices::scales()
{
    QVariantList entries;
    for (const auto& scale : ScaleEngine::scales()) {
        const QString name = QString::fromStdString(scale.name);
        entries.append(entry(name, name));
    }
    return entries;
}

QVariantList PerformanceChoices::octaves()
{
    return octaveEntries(highestOctave);
}

QVariantList PerformanceChoices::melodyOctaves()
{
    return octaveEntries(highestMelodyOctave);
}

QVariantList PerformanceChoices::channels()
{
    return numberedEntries(1, MidiChannels::count);
}

QVariantList PerformanceChoices::melodyChannels()
{
    QVariantList entries{entry(QCoreApplication::translate("PerformanceChoices", "Same"), 0)};
    entries.append(channels());
    return entries;
}

QVariantList PerformanceChoices::noteLimits()
{
    return QVariantList{entry(tr("Off"), 0)} + numberedEntries(1, mostChordNotes);
}

QVariantList PerformanceChoices::bassDepths()
{
    QVariantList entries;
    for (int octaves = 1; octaves <= deepestBassOctave; ++octaves)
        entries.append(entry(QString::number(-octaves), octaves));
    return entries;
}

QVariantList PerformanceChoices::smoothCenters()
{
    QVariantList entries;
    for (auto note = static_cast<int>(SmoothCenterBounds::lowest); note <= SmoothCenterBounds::highest; ++note)
        entries.append(entry(QString::fromStdString(ScaleEngine::noteName(note, false)), note));
    return entries;
}

QVariantList PerformanceChoices::keyboardLayouts()
{
    QVariantList entries;
    for (const auto kind : KeyboardLayoutKinds::allCases)
        entries.append(entry(text(KeyboardLayoutKinds::displayText(kind)), text(KeyboardLayoutKinds::rawValue(kind))));
    return entries;
}

SettingRange PerformanceChoices::velocityRange()
{
    return range(VelocityBounds::lowest, VelocityBounds::highest, ClavioState{}.velocity);
}

SettingRange PerformanceChoices::humanizeRange()
{
    return range(0, HumanizeBounds::highest, ClavioState{}.humanizeVelocity);
}

SettingRange PerformanceChoices::strumRange()
{
    return range(-StrumBounds::maximumStepMilliseconds, StrumBounds::maximumStepMilliseconds,
                 ClavioState{}.strumMilliseconds);
}

SettingRange PerformanceChoices::complexityRange()
{
    return range(ChordComplexity::lowest, ChordComplexity::highest, ClavioState{}.voicingComplexity);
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

QString PerformanceChoices::instrumentText(int program)
{
    const int shown = clampedInt(program, MidiPrograms::lowest, MidiPrograms::highest);
    return QStringLiteral("%1 %2").arg(shown).arg(GeneralMidiPrograms::name(shown));
}

QString PerformanceChoices::octaveLabel(int offset)
{
    return offset > 0 ? QStringLiteral("+%1").arg(offset) : QString::number(offset);
}
