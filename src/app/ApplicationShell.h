#pragma once

#include "MidiBackendFactory.h"
#include "PreferenceStore.h"
#include "QtScheduler.h"

#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>

#include <memory>

class PerformanceController;
class PresetFileDialogs;
class WindowModels;

// Starts TAVRO's one window over the performance controller, decides
// whether it opens in front or minimised, and brings it forward when asked.
// Closing the window ends the application; the controller sends its
// shutdown panic then.
class ApplicationShell : public QObject {
    Q_OBJECT

public:
    ApplicationShell();
    ~ApplicationShell() override;

    // False when the window could not be made.
    bool launch();
    void bringToFront();

    QQuickWindow* window() const { return window_; }
    PerformanceController& controller() { return *controller_; }

private:
    void placeWindow(QQuickWindow& window);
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
};
