#include "SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QUuid>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include <gtest/gtest.h>

namespace {

QString uniqueName()
{
    return QStringLiteral("tavro-test-%1").arg(QUuid::createUuid().toString(QUuid::Id128));
}

// The second start finds the first, asks it to come forward and ends.
TEST(SingleInstance, SecondStartHandsOverToTheRunningOne)
{
    const QString name = uniqueName();
    SingleInstance first(name);
    ASSERT_FALSE(first.handOverToRunningInstance());
    QSignalSpy activations(&first, &SingleInstance::activationRequested);

    SingleInstance second(name);
    EXPECT_TRUE(second.handOverToRunningInstance());
    EXPECT_TRUE(activations.wait(5000));
    EXPECT_EQ(activations.count(), 1);
}

// A socket left behind by an instance that crashed does not stop the next
// start from becoming the running one.
TEST(SingleInstance, StaleSocketOfACrashedInstanceIsReplaced)
{
    const QString name = uniqueName();
    // A socket file nobody listens on, as a killed instance leaves it.
    const QByteArray path = QFile::encodeName(QDir::tempPath() + QLatin1Char('/') + name);
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(descriptor);
    ASSERT_TRUE(QFile::exists(QFile::decodeName(path)));

    SingleInstance restarted(name);
    EXPECT_FALSE(restarted.handOverToRunningInstance());
    QSignalSpy activations(&restarted, &SingleInstance::activationRequested);
    SingleInstance next(name);
    EXPECT_TRUE(next.handOverToRunningInstance());
    EXPECT_TRUE(activations.wait(5000));
}
}
