#include "app/ApplicationShell.h"
#include "app/CommandLine.h"
#include "app/SingleInstance.h"
#include "app/SoftwareRasteriser.h"
#include "app/TerminationSignals.h"
#include "desktop/Desktop.h"
#include "midi/MidiBackendFactory.h"
#include "storage/ApplicationId.h"
#include "storage/PresetStore.h"
#include "window/Translations.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(TAVROPlugin)

namespace {

QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    return arguments;
}

void printLine(std::FILE* stream, const QString& text)
{
    std::fputs(qPrintable(text + QLatin1Char('\n')), stream);
}

// Without a display Qt ends the process with an abort and a page of advice;
// one line says it better. A platform chosen through Qt's own option or
// variable may need no display, so those are left to Qt.
bool displayFound(const QStringList& arguments)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || arguments.contains(QLatin1String("-platform")))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication::setApplicationName(QStringLiteral("TAVRO"));
    QGuiApplication::setApplicationVersion(QStringLiteral(TAVRO_VERSION));

    // --help and --version answer before Qt looks for a display, which they
    // need no more than a terminal does. Qt's own options (-platform …) are
    // still in the list here, so only these two are taken from this reading.
    CommandLine commandLine;
    const QStringList rawArguments = argumentsOf(argc, argv);
    commandLine.parse(rawArguments);
    if (commandLine.helpRequested()) {
        // The help names the program as it was started, which Qt takes from
        // the application object.
        const QCoreApplication withoutDisplay(argc, argv);
        commandLine.parse(rawArguments);
        printLine(stdout, commandLine.helpText());
        return 0;
    }
    if (commandLine.versionRequested()) {
        printLine(stdout, QStringLiteral("TAVRO %1").arg(QGuiApplication::applicationVersion()));
        return 0;
    }
    // Told before a missing display can end the start.
    if (const QString problem = MidiBackendFactory::environmentProblem(); !problem.isEmpty())
        printLine(stderr, QStringLiteral("tavro: ") + problem);
    if (!displayFound(rawArguments)) {
        printLine(stderr, QStringLiteral("tavro: no display found (DISPLAY and WAYLAND_DISPLAY are unset); "
                                         "TAVRO needs a desktop session."));
        return 1;
    }

    // Qt's X11 platform takes the launcher's startup id out of the
    // environment when it connects; a running TAVRO needs it.
    const QString startupId = qEnvironmentVariable("DESKTOP_STARTUP_ID");
    if (commandLine.request(QDir::currentPath()).graphicsApi != QSGRendererInterface::Software)
        SoftwareRasteriser::limitThreads();
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("TAVRO"));
    QGuiApplication::setDesktopFileName(applicationId);
    // Every text after this reads in the session's language.
    Translations::install(application);

    // A start that ends with an error shows no window, which would have
    // ended the launcher's busy feedback.
    const auto failedStart = [&startupId](int exitCode) {
        Desktop::endStartupNotification(startupId);
        return exitCode;
    };

    // Qt has taken its own options out of the arguments by now.
    if (!commandLine.parse(QCoreApplication::arguments())) {
        printLine(stderr, QStringLiteral("tavro: %1\nTry 'tavro --help'.").arg(commandLine.errorText()));
        return failedStart(2);
    }
    const CommandLineRequest request = commandLine.request(QDir::currentPath());
    // A file that cannot be loaded is told here, by the start that was given
    // it, also when a running TAVRO would have loaded it; the window tells
    // it too, since a start from the file manager has no terminal.
    bool presetFileIsUnreadable = false;
    if (request.presetFile) {
        if (const auto error = PresetStore::read(*request.presetFile).error) {
            printLine(stderr, QStringLiteral("tavro: cannot load %1: %2").arg(*request.presetFile, error->message));
            presetFileIsUnreadable = true;
        }
    }

    SingleInstance instance(SingleInstance::socketPathForCurrentUser());
    if (instance.handOverToRunningInstance(QCoreApplication::arguments(), startupId))
        return presetFileIsUnreadable ? 1 : 0;

    // The window draws every control itself; a desktop style would not
    // take its colours.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    if (request.graphicsApi)
        QQuickWindow::setGraphicsApi(*request.graphicsApi);

    TerminationSignals terminationSignals;
    ApplicationShell shell(request.midiBackend);
    if (!shell.launch())
        return failedStart(1);
    shell.open(request);
    QObject::connect(&instance, &SingleInstance::argumentsReceived, &shell, &ApplicationShell::openHandedOver);
    return application.exec();
}
