#pragma once

#include "UpdateService.h"
#include "UpdateViewModel.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>

#include <memory>

class QQmlEngine;

// Decides when TAVRO looks for updates and what the user sees: a quiet check
// after launch that shows the update window only when there is an update,
// and a check from the menu that also says when there is none or what went
// wrong. The window, once made, is kept for the rest of the run.
class UpdateCoordinator : public QObject {
    Q_OBJECT

public:
    inline static constexpr int quietCheckDelayMilliseconds = 2000;

    // The engine and the main window must outlive the coordinator; the
    // alerts show over the main window.
    UpdateCoordinator(QQmlEngine& engine, QQuickWindow& mainWindow, UpdateServiceSettings settings);
    ~UpdateCoordinator() override;

    void checkAutomatically();
    void checkManually();

    // The update window once an update was presented.
    QQuickWindow* window() const { return window_.get(); }

signals:
    // The verified installer is open: TAVRO quits so that it can be replaced.
    void quitRequested();

private:
    void check(bool showNoUpdate);
    void present(const AvailableUpdate& update);
    void showAlert(const QString& title, const QString& message);

    QQmlEngine& engine_;
    QPointer<QQuickWindow> mainWindow_;
    // Declared before the model, whose installs it runs.
    UpdateService service_;
    std::unique_ptr<UpdateViewModel> model_;
    std::unique_ptr<QQuickWindow> window_;
};
