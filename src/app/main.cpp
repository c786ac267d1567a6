#include "ApplicationId.h"
#include "ApplicationShell.h"
#include "SingleInstance.h"
#include "TerminationSignals.h"

#include <QGuiApplication>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TAVROPlugin)

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("TAVRO"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("TAVRO"));
    QGuiApplication::setDesktopFileName(applicationId);

    SingleInstance instance(SingleInstance::socketPathForCurrentUser());
    if (instance.handOverToRunningInstance(QCoreApplication::arguments()))
        return 0;

    // The window draws every control itself; a desktop style would not
    // take its colours.
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    TerminationSignals terminationSignals;
    ApplicationShell shell;
    if (!shell.launch())
        return 1;
    QObject::connect(&instance, &SingleInstance::argumentsReceived, &shell, &ApplicationShell::bringToFront);
    return application.exec();
}
