#pragma once

#include "update/UpdateFailure.h"

#include <QNetworkReply>

#include <functional>
#include <optional>

// The rules every reply of the feed's host is held to, the manifest's and
// the package's alike.
class FeedReply {
public:
    FeedReply() = delete;

    // How far the network thread may read ahead of the one that takes the
    // body: without a bound it buffers as fast as the host sends.
    inline static constexpr qint64 readAheadBytes = 256 * 1024;

    // Bounds the reply's read-ahead, and once its body passes maximumBytes,
    // as announced or as received, calls `past` and aborts the reply.
    static void limit(QNetworkReply& reply, qint64 maximumBytes, std::function<void()> past);

    // Nothing for a complete answer of status 200. A refused redirect to
    // plain http says so; a host that answers nothing in time, or any
    // status but 200, is the service being unavailable; any other failure
    // of the transport is passed on in the network's words.
    static std::optional<UpdateFailure> failureOf(const QNetworkReply& reply);
};
