#pragma once

#include "update/AvailableUpdate.h"

#include <QObject>
#include <QString>
#include <QStringList>

class UpdateService;

// What the update window shows of one update, and its one action: download,
// verify and open the installer. On success TAVRO asks to quit, so that the
// user can replace it.
class UpdateViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString installedVersion READ installedVersion CONSTANT)
    Q_PROPERTY(QString offeredVersion READ offeredVersion CONSTANT)
    Q_PROPERTY(QStringList releaseNotes READ releaseNotes CONSTANT)
    Q_PROPERTY(bool isInstalling READ isInstalling NOTIFY isInstallingChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)

public:
    inline static const char workingStatus[] = "Downloading and verifying the TAVRO installer...";
    inline static const char readyStatus[] = "The verified installer is ready.";

    // The service must outlive the model.
    UpdateViewModel(AvailableUpdate update, UpdateService& service, QObject* parent = nullptr);

    QString installedVersion() const;
    QString offeredVersion() const;
    QStringList releaseNotes() const;
    bool isInstalling() const { return isInstalling_; }
    QString status() const { return status_; }

    // Does nothing while an install runs.
    Q_INVOKABLE void install();

signals:
    void isInstallingChanged();
    void statusChanged();
    void quitRequested();

private:
    void setInstalling(bool installing);
    void setStatus(const QString& status);

    const AvailableUpdate update_;
    bool isInstalling_ = false;
    QString status_;
    UpdateService& service_;
};
