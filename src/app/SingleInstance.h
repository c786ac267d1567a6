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
    // command line, program name first) with this start's activation token;
    // this one should then end.
    // Otherwise this one starts listening, replacing whatever was left at the
    // socket's path.
    bool handOverToRunningInstance(const QStringList& arguments);

    // In the session's runtime folder, which belongs to the user and lasts as
    // long as the session; in the temporary folder only where there is none.
    static QString socketPathForCurrentUser();

signals:
    // A later start's command line, with the folder its relative paths start
    // from and the xdg-activation token its launcher gave it (empty without):
    // only the running TAVRO has a window that the token can activate.
    void argumentsReceived(const QStringList& arguments, const QString& workingDirectory,
                           const QString& activationToken);

private:
    void receiveFrom(class QLocalSocket* socket);

    QString socketPath_;
    QLocalServer server_;
};
