#pragma once

#include "update/UpdateFailure.h"

#include <QNetworkReply>
#include <QObject>
#include <QSaveFile>

#include <optional>

// Streams one package download into a temporary file beside its destination
// and moves it into place only once it is complete, so a broken connection
// never leaves part of a file under the real name. A download that grows
// past the bound is stopped, and no more of it is held in memory than the
// network may read ahead.
class PackageDownload : public QObject {
    Q_OBJECT

public:
    // Takes the reply; delete the download only outside the reply's own
    // signals.
    PackageDownload(QNetworkReply* reply, const QString& destination, qint64 maximumBytes, QObject* parent = nullptr);

signals:
    // Once: nothing when the file is in place.
    void finished(std::optional<UpdateFailure> failure);

private:
    void takeBody();
    void complete();
    void stop(const UpdateFailure& failure);
    bool isRefusedStatus() const;

    QNetworkReply* reply_;
    QSaveFile file_;
    qint64 maximumBytes_;
    bool isDone_ = false;
};
