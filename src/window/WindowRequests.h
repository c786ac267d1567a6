#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What the window's menus ask of the application: the window emits these,
// the application shell answers them.
class WindowRequests : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window's requests go to the application.")

public:
    using QObject::QObject;

signals:
    void quitRequested();
    void checkForUpdatesRequested();
    // "Check for updates automatically" turned on or off.
    void automaticUpdateChecksChosen(bool checks);
};
