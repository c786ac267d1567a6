#include "WindowResources.h"

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(TAVROPlugin)

// Gives each test's engine what the application's engine has.
class WindowTestSetup : public QObject {
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine) { WindowResources::install(*engine); }
};

QUICK_TEST_MAIN_WITH_SETUP(window, WindowTestSetup)

#include "QmlTestMain.moc"
