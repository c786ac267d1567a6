#pragma once

#include "storage/PreferenceStore.h"
#include "update/UpdateService.h"
#include "update/UpdateViewModel.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>

#include <memory>

class QQmlEngine;

// Decides when TAVRO looks for updates and what the user sees: a quiet check
// after launch that shows the update window only when there is an update,
// and a check from the menu that also says when there is none or what went
// wrong. The quiet check runs only where the build has a feed and the user
// has left "Check for updates automatically" on. The window, once made, is
// kept for the rest of the run.
class UpdateCoordinator : public QObject {
    Q_OBJECT

public:
    inline static constexpr int quietCheckDelayMilliseconds = 2000;

    // The engine, the main window and the store must outlive the
    // coordinator; the alerts show over the main window, the choice of
    // quiet checks is kept in the store.
    UpdateCoordinator(QQmlEngine& engine, QQuickWindow& mainWindow, PreferenceStore& preferences,
                      UpdateServiceSettings settings);
    ~UpdateCoordinator() override;

    // Arms the quiet check when checksAutomatically().
    void checkAutomatically();
    void checkManually();

    bool hasFeed() const { return service_.hasFeed(); }
    // The user's choice, always off without a feed.
    bool checksAutomatically() const;
    // Remembered; turned off, a quiet check still waiting is dropped.
    void setChecksAutomatically(bool checks);
    bool isQuietCheckPending() const { return quietCheck_.isActive(); }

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
    PreferenceStore& preferences_;
    QTimer quietCheck_;
    // Declared before the model, whose installs it runs.
    UpdateService service_;
    std::unique_ptr<UpdateViewModel> model_;
    std::unique_ptr<QQuickWindow> window_;
};
