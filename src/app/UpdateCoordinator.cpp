#include "app/UpdateCoordinator.h"

#include "app/AppLog.h"
#include "storage/AppPreferences.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>

namespace {

const QUrl updateWindowUrl(QStringLiteral("qrc:/qt/qml/TAVRO/qml/UpdateWindow.qml"));
const QUrl alertUrl(QStringLiteral("qrc:/qt/qml/TAVRO/qml/UpdateAlert.qml"));

QObject* create(QQmlEngine& engine, const QUrl& url, const QVariantMap& properties)
{
    QQmlComponent component(&engine, url);
    QObject* object = component.createWithInitialProperties(properties);
    if (!object)
        qCWarning(lcApp, "TAVRO: %s", qPrintable(component.errorString()));
    return object;
}

void centreOnScreen(QWindow& window)
{
    if (const auto* screen = window.screen()) {
        QRect frame(QPoint(), window.size());
        frame.moveCenter(screen->availableGeometry().center());
        window.setPosition(frame.topLeft());
    }
}

} // namespace

UpdateCoordinator::UpdateCoordinator(QQmlEngine& engine, QQuickWindow& mainWindow, PreferenceStore& preferences,
                                     UpdateServiceSettings settings)
    : engine_(engine)
    , mainWindow_(&mainWindow)
    , preferences_(preferences)
    , service_(std::move(settings))
{
    quietCheck_.setSingleShot(true);
    quietCheck_.setInterval(quietCheckDelayMilliseconds);
    connect(&quietCheck_, &QTimer::timeout, this, [this] { check(false); });
}

UpdateCoordinator::~UpdateCoordinator() = default;

bool UpdateCoordinator::checksAutomatically() const
{
    return hasFeed() && AppPreferences::checksForUpdatesAutomatically(preferences_);
}

void UpdateCoordinator::setChecksAutomatically(bool checks)
{
    AppPreferences::saveChecksForUpdatesAutomatically(preferences_, checks);
    if (!checks)
        quietCheck_.stop();
}

void UpdateCoordinator::checkAutomatically()
{
    if (checksAutomatically())
        quietCheck_.start();
}

void UpdateCoordinator::checkManually()
{
    check(true);
}

void UpdateCoordinator::check(bool showNoUpdate)
{
    service_.check([this, showNoUpdate](const UpdateService::CheckResult& result) {
        if (const auto* update = std::get_if<std::optional<AvailableUpdate>>(&result); update && *update) {
            present(**update);
            return;
        }
        if (!showNoUpdate)
            return;
        if (const auto* failure = std::get_if<UpdateFailure>(&result)) {
            showAlert(tr("Could not check for updates"), failure->description);
            return;
        }
        showAlert(tr("TAVRO is up to date"),
                  tr("Version %1 is the newest available version.").arg(service_.installedVersion()));
    });
}

void UpdateCoordinator::present(const AvailableUpdate& update)
{
    if (!window_) {
        model_ = std::make_unique<UpdateViewModel>(update, service_);
        connect(model_.get(), &UpdateViewModel::quitRequested, this, &UpdateCoordinator::quitRequested);
        window_.reset(qobject_cast<QQuickWindow*>(
            create(engine_, updateWindowUrl, {{QStringLiteral("model"), QVariant::fromValue(model_.get())}})));
        if (!window_)
            return;
        // A window of the main one's: closing the main window quits TAVRO
        // also while this one is open, where Qt's rule of the last window
        // would keep it running.
        window_->setTransientParent(mainWindow_);
        centreOnScreen(*window_);
    }
    // The window keeps showing the update it was made for.
    window_->show();
    window_->raise();
    window_->requestActivate();
}

void UpdateCoordinator::showAlert(const QString& title, const QString& message)
{
    QObject* alert = create(engine_, alertUrl,
                            {{QStringLiteral("title"), title},
                             {QStringLiteral("message"), message},
                             {QStringLiteral("parentWindow"), QVariant::fromValue(mainWindow_.data())}});
    if (!alert)
        return;
    alert->setParent(this);
    if (auto* item = qobject_cast<QQuickItem*>(alert))
        connect(item, &QQuickItem::visibleChanged, item, &QObject::deleteLater);
}
