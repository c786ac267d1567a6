#include "PrivateWeston.h"

#include <QFileInfo>
#include <QTest>

namespace {

constexpr int patienceMilliseconds = 10000;
const QString socketName = QStringLiteral("tavro-test-wayland");

} // namespace

PrivateWeston::PrivateWeston()
{
    // Weston refuses a runtime folder that others may read.
    QFile::setPermissions(runtimeFolder_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ExeOwner);
}

PrivateWeston::~PrivateWeston()
{
    if (weston_.state() == QProcess::NotRunning)
        return;
    weston_.terminate();
    if (!weston_.waitForFinished(patienceMilliseconds))
        kill();
}

bool PrivateWeston::start(QSize output)
{
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder_.path());
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    weston_.setProcessEnvironment(environment);
    weston_.setProcessChannelMode(QProcess::MergedChannels);
    weston_.setStandardOutputFile(runtimeFolder_.filePath(QStringLiteral("weston.log")));
    // By default the screen of scripts/with-xvfb; an idle time of 0 never
    // blanks it.
    weston_.start(QStringLiteral("weston"),
                  {QStringLiteral("--backend=x11-backend.so"), QStringLiteral("--idle-time=0"),
                   QStringLiteral("--socket=") + socketName, QStringLiteral("--width=%1").arg(output.width()),
                   QStringLiteral("--height=%1").arg(output.height())});
    if (!weston_.waitForStarted())
        return false;
    const QString socket = runtimeFolder_.filePath(socketName);
    return QTest::qWaitFor(
        [&] { return weston_.state() == QProcess::Running && QFileInfo(socket).exists(); }, patienceMilliseconds);
}

void PrivateWeston::kill()
{
    weston_.kill();
    weston_.waitForFinished(patienceMilliseconds);
}

QProcessEnvironment PrivateWeston::clientEnvironment(QProcessEnvironment base) const
{
    base.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder_.path());
    base.insert(QStringLiteral("WAYLAND_DISPLAY"), socketName);
    base.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    base.remove(QStringLiteral("DISPLAY"));
    return base;
}

bool PrivateWeston::offers(const QString& interface) const
{
    QProcess info;
    info.setProcessEnvironment(clientEnvironment(QProcessEnvironment::systemEnvironment()));
    info.start(QStringLiteral("weston-info"), {});
    if (!info.waitForFinished(patienceMilliseconds))
        return false;
    return QString::fromUtf8(info.readAllStandardOutput()).contains(QLatin1Char('\'') + interface + QLatin1Char('\''));
}
