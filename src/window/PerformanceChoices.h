#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The fixed choices of the window's menus and the names it shows for values.
class PerformanceChoices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList scaleNames READ scaleNames CONSTANT)
    // {text, value} entries: the layout's display text and its raw value.
    Q_PROPERTY(QVariantList keyboardLayouts READ keyboardLayouts CONSTANT)

public:
    using QObject::QObject;

    static QStringList scaleNames();
    static QVariantList keyboardLayouts();
    // The voicing a complexity gives, as the complexity slider names it.
    Q_INVOKABLE static QString chordShapeName(int complexity);
    // "+2" for raised octaves; zero and lowered ones as plain numbers.
    Q_INVOKABLE static QString octaveLabel(int offset);
};
