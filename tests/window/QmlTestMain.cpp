#include "window/WindowResources.h"
#include "WindowTestFixture.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(TAVROPlugin)

// Gives each test file's engine what the application's engine has, and a
// fixture of its own with a fresh controller.
class WindowTestSetup : public QObject {
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        WindowResources::install(*engine);
        engine->rootContext()->setContextProperty(QStringLiteral("fixture"), new WindowTestFixture(engine));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(window, WindowTestSetup)

#include "QmlTestMain.moc"
