#include "update/PackageDownload.h"

#include "update/FeedReply.h"

PackageDownload::PackageDownload(QNetworkReply* reply, const QString& destination, qint64 maximumBytes,
                                 QObject* parent)
    : QObject(parent)
    , reply_(reply)
    , file_(destination)
    , maximumBytes_(maximumBytes)
{
    reply->setParent(this);
    FeedReply::limit(*reply, maximumBytes, [this] {
        if (!isRefusedStatus())
            stop(UpdateFailure::of(UpdateError::integrityCheckFailed()));
    });
    connect(reply, &QNetworkReply::readyRead, this, &PackageDownload::takeBody);
    connect(reply, &QNetworkReply::finished, this, &PackageDownload::complete);
    if (!file_.open(QIODevice::WriteOnly)) {
        // Told once the caller listens.
        QMetaObject::invokeMethod(
            this,
            [this] { stop(UpdateFailure::passedOn(UpdateFailure::Source::fileSystem, file_.errorString())); },
            Qt::QueuedConnection);
    }
}

bool PackageDownload::isRefusedStatus() const
{
    const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() && status.toInt() != 200;
}

void PackageDownload::takeBody()
{
    if (isDone_ || isRefusedStatus())
        return;
    const QByteArray chunk = reply_->readAll();
    if (file_.size() + chunk.size() > maximumBytes_) {
        stop(UpdateFailure::of(UpdateError::integrityCheckFailed()));
        return;
    }
    if (file_.write(chunk) != chunk.size())
        stop(UpdateFailure::passedOn(UpdateFailure::Source::fileSystem, file_.errorString()));
}

void PackageDownload::complete()
{
    if (isDone_)
        return;
    if (auto failure = FeedReply::failureOf(*reply_)) {
        stop(*failure);
        return;
    }
    takeBody();
    if (isDone_)
        return;
    if (!file_.commit()) {
        stop(UpdateFailure::passedOn(UpdateFailure::Source::fileSystem, file_.errorString()));
        return;
    }
    isDone_ = true;
    emit finished(std::nullopt);
}

void PackageDownload::stop(const UpdateFailure& failure)
{
    if (isDone_)
        return;
    isDone_ = true;
    file_.cancelWriting();
    reply_->abort();
    emit finished(failure);
}
