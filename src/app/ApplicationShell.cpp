#include "app/ApplicationShell.h"

#include "app/UpdateCoordinator.h"
#include "controller/PerformanceController.h"
#include "desktop/Desktop.h"
#include "input/PlatformKeyboardReaders.h"
#include "storage/AppPreferences.h"
#include "window/HistoryGestures.h"
#include "window/PresetFileDialogs.h"
#include "window/WindowModels.h"
#include "window/WindowResources.h"
#include "window/WindowSizing.h"

#include <QDebug>
#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>

namespace {

const QUrl windowUrl(QStringLiteral("qrc:/qt/qml/TAVRO/qml/Main.qml"));

} // namespace

// The slow parts of the start overlap: while the MIDI client opens on a
// thread of its own and the fonts load on another, this one compiles the
// window. The controller then starts on the open client, with the keyboard
// readers of the platform the application runs on.
ApplicationShell::ApplicationShell(const QByteArray& midiBackend, UpdateServiceSettings updates)
    : midi_(midiBackend)
    , updates_(std::move(updates))
{
    const auto fonts = WindowResources::loadFonts();
    WindowResources::install(engine_);
    windowCompilation_.loadUrl(windowUrl);
    controller_ = std::make_unique<PerformanceController>(keepingConnections(midi_.take()), scheduler_, preferences_,
                                                          createSystemKeyboardMap(), createSystemKeyboardHook());
    models_ = std::make_unique<WindowModels>(*controller_, preferences_);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            controller_->applicationBecameActive();
    });
}

ApplicationShell::~ApplicationShell() = default;

// A session manager (JACK session, NSM) restores the connections of the
// programs it starts itself; TAVRO's own memory would fight it.
std::unique_ptr<MidiBackend> ApplicationShell::keepingConnections(std::unique_ptr<MidiBackend> backend)
{
    if (qEnvironmentVariableIsSet("JACK_SESSION") || qEnvironmentVariableIsSet("NSM_URL"))
        return backend;
    backend->keepConnections(AppPreferences::loadMidiConnections(preferences_),
                             [this](const ConnectionMemory::Connections& connections) {
                                 AppPreferences::saveMidiConnections(preferences_, connections);
                             });
    return backend;
}

bool ApplicationShell::launch()
{
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/qt/qml/TAVRO/icons/tavro-mark.svg")));

    auto properties = models_->windowProperties();
    properties.insert(QStringLiteral("offersUpdates"), bool(TAVRO_SELF_UPDATE));
    engine_.setInitialProperties(properties);
    engine_.load(windowUrl);
    const auto roots = engine_.rootObjects();
    window_ = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    if (!window_)
        return false;
    connect(&models_->requests(), &WindowRequests::quitRequested, qGuiApp, &QGuiApplication::quit);

    // The window owns it.
    new HistoryGestures(*controller_->history(), *window_);
    dialogs_ = std::make_unique<PresetFileDialogs>(engine_, *window_);
    controller_->presetLibrary()->setPresetFilePanels(dialogs_->panels());

    WindowSizing::placeAtLaunch(*window_);
    if (AppPreferences::shouldMinimizeLaunchAtLoginWindow(preferences_)) {
        window_->showMinimized();
    } else {
        window_->show();
        bringToFront();
    }
    // Qt rewrites the size hints when the window is first shown.
    WindowSizing::applyLimits(*window_, WindowSizing::preferredWindowHeight(false, false));
    startUpdateChecks();
    return true;
}

void ApplicationShell::startUpdateChecks()
{
    if constexpr (!TAVRO_SELF_UPDATE)
        return;
    updateCoordinator_ = std::make_unique<UpdateCoordinator>(engine_, *window_, preferences_, updates_);
    window_->setProperty("hasUpdateFeed", updateCoordinator_->hasFeed());
    window_->setProperty("checksForUpdatesAutomatically", updateCoordinator_->checksAutomatically());
    connect(&models_->requests(), &WindowRequests::checkForUpdatesRequested, updateCoordinator_.get(),
            &UpdateCoordinator::checkManually);
    connect(&models_->requests(), &WindowRequests::automaticUpdateChecksChosen, updateCoordinator_.get(),
            &UpdateCoordinator::setChecksAutomatically);
    connect(updateCoordinator_.get(), &UpdateCoordinator::quitRequested, qGuiApp, &QGuiApplication::quit);
    updateCoordinator_->checkAutomatically();
}

// An exit that destroys nothing leaves no destructor to wait for the panic
// to leave; closing the MIDI client waits for it.
void ApplicationShell::silenceBeforeExit()
{
    controller_->sendExitPanic();
    controller_->midi()->teardown();
}

void ApplicationShell::open(const CommandLineRequest& request)
{
    if (request.presetFile)
        controller_->presetLibrary()->openPresetFile(*request.presetFile);
}

void ApplicationShell::openHandedOver(const QStringList& arguments, const QString& workingDirectory,
                                      const QString& activationToken, const QString& startupId)
{
    CommandLine commandLine;
    if (commandLine.parse(arguments))
        open(commandLine.request(workingDirectory));
    bringToFront(activationToken, startupId);
}

void ApplicationShell::bringToFront(const QString& activationToken, const QString& startupId)
{
    if (!window_)
        return;
    // Qt's Wayland platform activates with the token it finds in the
    // environment, and takes it from there.
    if (!activationToken.isEmpty() && QGuiApplication::platformName() == QLatin1String("wayland"))
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    if (window_->windowStates() & Qt::WindowMinimized)
        window_->showNormal();
    window_->raise();
    // The startup id carries the time of the user's click in the launcher.
    // Qt's own request on X11 carries the time of the last event TAVRO saw,
    // which focus-stealing prevention refuses when the user has typed
    // elsewhere since.
    if (!Desktop::requestActivationForLaunch(*window_, startupId))
        window_->requestActivate();
    Desktop::endStartupNotification(*window_, startupId);
}
