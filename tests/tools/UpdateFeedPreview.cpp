#include "app/ApplicationShell.h"
#include "app/TerminationSignals.h"
#include "TestCertificateAuthority.h"
#include "TestDebianPackages.h"
#include "TestUpdateFeed.h"

#include <QGuiApplication>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TAVROPlugin)

// TAVRO 1.2.0 as its executable starts it, but over an update feed on a
// loopback HTTPS server of its own that offers 1.2.1: its quiet check shows
// the update window two seconds after start.
int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("TAVRO"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("TAVRO"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    // The script ends it with a kill; the gpg agent of its keys ends with it.
    TerminationSignals terminationSignals;

    const TestCertificateAuthority authority;
    const TestDebianPackages packages;
    TestUpdateFeed feed(authority, packages);
    auto manifest = feed.manifest("1.2.1", "package");
    manifest["releaseNotes"] = {
        "Chords can be strummed downwards as well as upwards.",
        "The on-screen keyboard shows which keys play the melody in split mode, and keeps showing the chord's "
        "tones while Smart Hold holds them.",
        "A new Dorian scale.",
        "Presets saved to a file keep their name.",
    };
    feed.serveManifest(manifest);

    ApplicationShell shell(MidiBackendFactory::forcedByEnvironment(), feed.settings());
    if (!shell.launch())
        return 1;
    return application.exec();
}
