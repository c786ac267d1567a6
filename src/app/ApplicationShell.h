#pragma once

#include "app/CommandLine.h"
#include "app/ExitPanic.h"
#include "midi/MidiBackendFactory.h"
#include "midi/QtScheduler.h"
#include "storage/PreferenceStore.h"
#include "update/UpdateServiceSettings.h"

#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>

#include <memory>

class PerformanceController;
class PresetFileDialogs;
class UpdateCoordinator;
class WindowModels;

// Starts TAVRO's one window over the performance controller, decides
// whether it opens in front or minimised, and brings it forward when asked;
// then starts looking for updates. Closing the window ends the application;
// the controller sends its shutdown panic then.
class ApplicationShell : public QObject {
    Q_OBJECT

public:
    // `midiBackend` as CommandLineRequest has it.
    explicit ApplicationShell(const QByteArray& midiBackend = MidiBackendFactory::forcedByEnvironment(),
                              UpdateServiceSettings updates = {});
    ~ApplicationShell() override;

    // False when the window could not be made.
    bool launch();
    // With the xdg-activation token or the X11 startup id a later start's
    // launcher gave it, where there is one: a Wayland compositor lets no
    // window take the focus without a token, and an X11 window manager's
    // focus-stealing prevention weighs the time of the user's action, which
    // the startup id carries, against the user's later input.
    void bringToFront(const QString& activationToken = {}, const QString& startupId = {});
    // What a start asked for once the window is there: the preset file is
    // loaded as the Load button loads it, and one that cannot be loaded is
    // told in the window. A later start's choice of MIDI system comes too
    // late and is left alone.
    void open(const CommandLineRequest& request);
    // A later start's command line, handed over by it; TAVRO comes to the
    // front, and a preset file it cannot load is told in its window.
    void openHandedOver(const QStringList& arguments, const QString& workingDirectory,
                        const QString& activationToken, const QString& startupId);

    QQuickWindow* window() const { return window_; }
    PerformanceController& controller() { return *controller_; }
    // None until launched, and none in builds that leave updating to the
    // package manager.
    UpdateCoordinator* updateCoordinator() const { return updateCoordinator_.get(); }

private:
    void startUpdateChecks();
    void silenceBeforeExit();
    // The backend, remembering the connections of TAVRO's ports in the
    // preferences unless a session manager keeps them.
    std::unique_ptr<MidiBackend> keepingConnections(std::unique_ptr<MidiBackend> backend);

    // Declared in the order they depend on each other; destroyed in reverse,
    // the window first. The MIDI client starts opening before anything else
    // is made; the controller takes it.
    MidiBackendFactory::Opening midi_;
    PreferenceStore preferences_;
    QtScheduler scheduler_;
    std::unique_ptr<PerformanceController> controller_;
    std::unique_ptr<WindowModels> models_;
    QQmlApplicationEngine engine_;
    // Main.qml, compiled while the MIDI client opens; the engine's load() in
    // launch() finds it compiled.
    QQmlComponent windowCompilation_{&engine_};
    std::unique_ptr<PresetFileDialogs> dialogs_;
    QPointer<QQuickWindow> window_;
    UpdateServiceSettings updates_;
    std::unique_ptr<UpdateCoordinator> updateCoordinator_;
    // Last, so that it is gone first: an ordinary end has sent the panic.
    ExitPanic exitPanic_{[this] { silenceBeforeExit(); }};
};
