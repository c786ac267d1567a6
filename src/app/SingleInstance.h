#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>

// One TAVRO per user session: two would both capture the keyboard and both
// offer "TAVRO Out". A second start hands its command line over to the
// running one and ends.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // `socketPath` is the full path of the local socket the running
    // instance listens on.
    explicit SingleInstance(QString socketPath, QObject* parent = nullptr);

    // True when a running instance answered and took `arguments` (the whole
    // command line, program name first) with this start's activation token
    // and `startupId`; this one should then end.
    // Otherwise this one starts listening, replacing whatever was left at the
    // socket's path.
    // `startupId` is the launcher's DESKTOP_STARTUP_ID, read before the
    // application object exists: Qt's X11 platform takes it out of the
    // environment when it connects.
    bool handOverToRunningInstance(const QStringList& arguments, const QString& startupId = {});

    // In the session's runtime folder, which belongs to the user and lasts as
    // long as the session; in the temporary folder only where there is none.
    static QString socketPathForCurrentUser();

signals:
    // A later start's command line, with the folder its relative paths start
    // from, and the xdg-activation token and the X11 startup id its launcher
    // gave it (each empty without, also from a start older than the field):
    // only the running TAVRO has a window that they can activate.
    void argumentsReceived(const QStringList& arguments, const QString& workingDirectory,
                           const QString& activationToken, const QString& startupId);

private:
    void receiveFrom(class QLocalSocket* socket);

    QString socketPath_;
    QLocalServer server_;
};
