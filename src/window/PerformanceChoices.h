#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// A slider's range and the value a reset puts it back to.
struct SettingRange {
    Q_GADGET
    QML_VALUE_TYPE(settingRange)
    Q_PROPERTY(int from MEMBER from)
    Q_PROPERTY(int to MEMBER to)
    Q_PROPERTY(int defaultValue MEMBER defaultValue)

public:
    int from = 0;
    int to = 0;
    int defaultValue = 0;

    bool operator==(const SettingRange&) const = default;
};

// The fixed choices of the window's menus and sliders, taken from what the
// engine plays, and the names the window shows for values. Each menu is a
// list of {text, value} entries in menu order; a value is what the setting
// stores.
class PerformanceChoices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList roots READ roots CONSTANT)
    Q_PROPERTY(QVariantList scales READ scales CONSTANT)
    Q_PROPERTY(QVariantList octaves READ octaves CONSTANT)
    Q_PROPERTY(QVariantList melodyOctaves READ melodyOctaves CONSTANT)
    Q_PROPERTY(QVariantList channels READ channels CONSTANT)
    // "Same" for the MIDI Channel, then 1 to 16.
    Q_PROPERTY(QVariantList melodyChannels READ melodyChannels CONSTANT)
    Q_PROPERTY(QVariantList noteLimits READ noteLimits CONSTANT)
    Q_PROPERTY(QVariantList bassDepths READ bassDepths CONSTANT)
    Q_PROPERTY(QVariantList smoothCenters READ smoothCenters CONSTANT)
    // The layout's display text and its raw value.
    Q_PROPERTY(QVariantList keyboardLayouts READ keyboardLayouts CONSTANT)
    Q_PROPERTY(SettingRange velocityRange READ velocityRange CONSTANT)
    Q_PROPERTY(SettingRange humanizeRange READ humanizeRange CONSTANT)
    Q_PROPERTY(SettingRange strumRange READ strumRange CONSTANT)
    Q_PROPERTY(SettingRange complexityRange READ complexityRange CONSTANT)

public:
    using QObject::QObject;

    // The root notes by their sharp names, C to B.
    static QVariantList roots();
    static QVariantList scales();
    static QVariantList octaves();
    // The octave of the melody rows in Split Mode.
    static QVariantList melodyOctaves();
    static QVariantList channels();
    static QVariantList melodyChannels();
    // "Off" for no limit, then 1 to 16 notes.
    static QVariantList noteLimits();
    // How many octaves the bass note lies below the chord.
    static QVariantList bassDepths();
    // The notes Smooth may voice chords around, C3 to C6, by name.
    static QVariantList smoothCenters();
    static QVariantList keyboardLayouts();

    static SettingRange velocityRange();
    static SettingRange humanizeRange();
    static SettingRange strumRange();
    static SettingRange complexityRange();

    // The voicing a complexity gives, as the complexity slider names it.
    Q_INVOKABLE static QString chordShapeName(int complexity);
    // "+2" for raised octaves; zero and lowered ones as plain numbers.
    Q_INVOKABLE static QString octaveLabel(int offset);
    // The program number as sent and its General MIDI instrument.
    Q_INVOKABLE static QString instrumentText(int program);
};
