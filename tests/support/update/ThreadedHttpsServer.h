#pragma once

#include "LoopbackHttpsServer.h"
#include "TestCertificateAuthority.h"

#include <QObject>
#include <QThread>

#include <memory>

// A LoopbackHttpsServer with one answer, on a thread of its own: it goes on
// sending while the test's thread is busy, as a real host does.
class ThreadedHttpsServer {
public:
    ThreadedHttpsServer(const TestCertificateAuthority& authority, const QString& path,
                        LoopbackHttpsServer::Answer answer);
    ~ThreadedHttpsServer();

    QString address(const QString& path) const { return server_->address(path); }
    qint64 fillerBytesSent() const { return server_->fillerBytesSent(); }

private:
    QThread thread_;
    // Lives in the thread; what runs there runs through it.
    QObject context_;
    std::unique_ptr<LoopbackHttpsServer> server_;
};
