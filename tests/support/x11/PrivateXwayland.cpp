#include "PrivateXwayland.h"

namespace {

constexpr int patienceMilliseconds = 10000;

} // namespace

PrivateXwayland::PrivateXwayland(const PrivateWeston& weston)
    : weston_(weston)
{
}

PrivateXwayland::~PrivateXwayland()
{
    if (xwayland_.state() == QProcess::NotRunning)
        return;
    xwayland_.terminate();
    if (!xwayland_.waitForFinished(patienceMilliseconds)) {
        xwayland_.kill();
        xwayland_.waitForFinished(patienceMilliseconds);
    }
}

bool PrivateXwayland::start()
{
    xwayland_.setProcessEnvironment(weston_.clientEnvironment(QProcessEnvironment::systemEnvironment()));
    xwayland_.setStandardErrorFile(QProcess::nullDevice());
    // It picks a free display and writes its number to standard output.
    xwayland_.start(QStringLiteral("Xwayland"),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!xwayland_.waitForStarted(patienceMilliseconds))
        return false;
    while (!xwayland_.canReadLine()) {
        if (!xwayland_.waitForReadyRead(patienceMilliseconds))
            return false;
    }
    display_ = QLatin1Char(':') + QString::fromLatin1(xwayland_.readLine()).trimmed();
    return display_.size() > 1;
}

QString PrivateXwayland::display() const
{
    return display_;
}
