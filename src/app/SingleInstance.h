#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>

// One TAVRO per user: two would both capture the keyboard and both offer
// "TAVRO Out". A later start hands its command line over to the running one
// and ends. Only the user's own TAVRO takes a hand-over, and a start hands
// over only to the user's own: a command line carries file paths, the folder
// it was started in and the launcher's activation token.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // `socketPath` is the full path of the local socket the running
    // instance listens on, in a folder that only the user can write to.
    explicit SingleInstance(QString socketPath, QObject* parent = nullptr);

    // True when a running instance answered and took `arguments` (the whole
    // command line, program name first) with this start's activation token
    // and `startupId`; this one should then end.
    // Otherwise this one starts listening, replacing a socket that nobody
    // listens on any more; where it cannot listen safely (a folder another
    // user can write to, something else than a socket at the path, a
    // running instance that does not answer, a listener of another user) it
    // says why and runs without listening. Starts at the same moment take
    // turns, so that exactly one of them listens.
    // `startupId` is the launcher's DESKTOP_STARTUP_ID, read before the
    // application object exists: Qt's X11 platform takes it out of the
    // environment when it connects.
    bool handOverToRunningInstance(const QStringList& arguments, const QString& startupId = {});

    // Whether later starts find this one.
    bool isListening() const { return server_.isListening(); }

    // In the session's runtime folder, which belongs to the user and lasts as
    // long as the session; where there is none, or it is not the user's own,
    // in a folder of the user's own in the temporary folder, made here.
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
    // After `unanswered` found no running instance: listens where nothing
    // is, or where a socket is left that nobody listens on; says why it
    // does not otherwise.
    void takeOverPath(const class QLocalSocket& unanswered);

    QString socketPath_;
    QLocalServer server_;
};
