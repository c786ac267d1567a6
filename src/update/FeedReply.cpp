#include "update/FeedReply.h"

#include <algorithm>

void FeedReply::limit(QNetworkReply& reply, qint64 maximumBytes, std::function<void()> past)
{
    reply.setReadBufferSize(readAheadBytes);
    const auto stopPast = [&reply, maximumBytes, past = std::move(past)](qint64 bytes) {
        if (reply.isFinished() || bytes <= maximumBytes)
            return;
        past();
        reply.abort();
    };
    // The announced length stops it before any of the body is taken.
    QObject::connect(&reply, &QNetworkReply::metaDataChanged, &reply,
                     [&reply, stopPast] { stopPast(reply.header(QNetworkRequest::ContentLengthHeader).toLongLong()); });
    QObject::connect(&reply, &QNetworkReply::downloadProgress, &reply,
                     [stopPast](qint64 received, qint64 total) { stopPast(std::max(received, total)); });
}

std::optional<UpdateFailure> FeedReply::failureOf(const QNetworkReply& reply)
{
    switch (reply.error()) {
    case QNetworkReply::InsecureRedirectError:
        return UpdateFailure::of(UpdateError::insecureRedirect());
    // What the transfer time-out ends with.
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return UpdateFailure::of(UpdateError::invalidFeed());
    default:
        break;
    }
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() && reply.error() != QNetworkReply::NoError)
        return UpdateFailure::passedOn(UpdateFailure::Source::network, reply.errorString());
    if (status.toInt() != 200)
        return UpdateFailure::of(UpdateError::invalidFeed());
    if (reply.error() != QNetworkReply::NoError)
        return UpdateFailure::passedOn(UpdateFailure::Source::network, reply.errorString());
    return std::nullopt;
}
