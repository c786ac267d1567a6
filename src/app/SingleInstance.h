#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

// One TAVRO per user: two would both capture the keyboard and both offer
// "TAVRO Out". A second start hands over to the running one, which comes to
// the front.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(QString name, QObject* parent = nullptr);

    // True when another instance answered and was asked to come forward;
    // this one should then end. Otherwise this one starts listening.
    bool handOverToRunningInstance();

    // The name for the current user.
    static QString nameForCurrentUser();

signals:
    void activationRequested();

private:
    QString name_;
    QLocalServer server_;
};
