#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The desktop's alert sound, for a refused entry.
class SystemSound : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE void beep();

signals:
    // After each alert, so that tests can hear it under a silent display.
    void beeped();
};
