#include "FeedReply.h"

void FeedReply::limit(QNetworkReply& reply, qint64 maximumBytes, std::function<void()> past)
{
    reply.setReadBufferSize(readAheadBytes);
    QObject::connect(&reply, &QNetworkReply::downloadProgress, &reply,
                     [&reply, maximumBytes, past = std::move(past)](qint64 received, qint64 total) {
                         if (reply.isFinished() || (received <= maximumBytes && total <= maximumBytes))
                             return;
                         past();
                         reply.abort();
                     });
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
