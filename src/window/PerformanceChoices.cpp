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

// The engine's names of the scales and keyboard layouts, which presets and
// settings store, marked for the catalogs: the menus show them in the
// window's language and keep the stored name as the value.
[[maybe_unused]] constexpr const char* shownNames[] = {
    QT_TRANSLATE_NOOP("PerformanceChoices", "Chromatic"),
    QT_TRANSLATE_NOOP("PerformanceChoices", "Major"),
    QT_TRANSLATE_NOOP("PerformanceChoices", "Natural Minor"),
    QT_TRANSLATE_NOOP("PerformanceChoices", "Harmonic Minor"),
    QT_TRANSLATE_NOOP("PerformanceChoices", "Melodic Minor"),
    QT_TRANSLATE_NOOP("PerformanceChoices", "Dorian"),
    QT_TRANSLATE_NOOP("PerformanceChoices", "Phrygian"),
    QT_TRANSLATE_NOOP("PerformanceChoices", "Lydian"),
    QT_TRANSLATE_NOOP("PerformanceChoices", "Mixolydian"),
    QT_TRANSLATE_NOOP("PerformanceChoices", "Locrian"),
    QT_TRANSLATE_NOOP("PerformanceChoices", "Major Pentatonic"),
    QT_TRANSLATE_NOOP("PerformanceChoices", "Minor Pentatonic"),
    QT_TRANSLATE_NOOP("PerformanceChoices", "Blues Minor"),
    QT_TRANSLATE_NOOP("PerformanceChoices", "QWERTY"),
    QT_TRANSLATE_NOOP("PerformanceChoices", "QWERTZ (German)"),
};

QString shown(std::string_view name)
{
    return QCoreApplication::translate("PerformanceChoices", std::string(name).c_str());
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
        entries.append(entry(shown(scale.name), QString::fromStdString(scale.name)));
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
        entries.append(entry(shown(KeyboardLayoutKinds::displayText(kind)), text(KeyboardLayoutKinds::rawValue(kind))));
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
        return QCoreApplication::translate("PerformanceChoices", "Triad");
    if (complexity < ChordComplexity::tenth)
        return QCoreApplication::translate("PerformanceChoices", "Inverted");
    if (complexity < ChordComplexity::seventh)
        return QCoreApplication::translate("PerformanceChoices", "Tenth");
    if (complexity < ChordComplexity::ninth)
        return QCoreApplication::translate("PerformanceChoices", "Seventh");
    if (complexity < ChordComplexity::eleventh)
        return QCoreApplication::translate("PerformanceChoices", "Ninth");
    return QCoreApplication::translate("PerformanceChoices", "Eleventh");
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
