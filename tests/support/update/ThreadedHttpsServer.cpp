#include "ThreadedHttpsServer.h"

ThreadedHttpsServer::ThreadedHttpsServer(const TestCertificateAuthority& authority, const QString& path,
                                         LoopbackHttpsServer::Answer answer)
{
    thread_.start();
    context_.moveToThread(&thread_);
    QMetaObject::invokeMethod(
        &context_,
        [&] {
            server_ = std::make_unique<LoopbackHttpsServer>(authority);
            server_->answer(path, std::move(answer));
        },
        Qt::BlockingQueuedConnection);
}

ThreadedHttpsServer::~ThreadedHttpsServer()
{
    QMetaObject::invokeMethod(&context_, [this] { server_.reset(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}
