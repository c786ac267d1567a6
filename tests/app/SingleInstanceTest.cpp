#include "SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <ostream>

#include <gtest/gtest.h>

namespace {

// Sets an environment variable, or unsets it for an empty value, while the
// object lives.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name_(name)
        , wasSet_(qEnvironmentVariableIsSet(name))
        , old_(qgetenv(name))
    {
        set(value);
    }
    ~ScopedEnvironment() { wasSet_ ? set(old_) : set({}); }

private:
    void set(const QByteArray& value) { value.isEmpty() ? qunsetenv(name_) : qputenv(name_, value); }

    const char* name_;
    bool wasSet_;
    QByteArray old_;
};

// The second start finds the first, hands over its command line, with the
// folder it was started in and its launcher's activation token and startup
// id, and ends.
TEST(SingleInstance, SecondStartHandsItsArgumentsToTheRunningOne)
{
    const ScopedEnvironment token("XDG_ACTIVATION_TOKEN", "wayland-token-1");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("instance"));
    SingleInstance first(path);
    ASSERT_FALSE(first.handOverToRunningInstance({QStringLiteral("tavro")}));
    QSignalSpy received(&first, &SingleInstance::argumentsReceived);

    const QStringList arguments{QStringLiteral("tavro"), QStringLiteral("my chords.tvp"),
                                QStringLiteral("line\nbreak \"quoted\" \u00e4")};
    SingleInstance second(path);
    EXPECT_TRUE(second.handOverToRunningInstance(arguments, QStringLiteral("x11-launch_TIME42")));
    ASSERT_TRUE(received.wait(5000));
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received.at(0).at(0).toStringList(), arguments);
    EXPECT_EQ(received.at(0).at(1).toString(), QDir::currentPath());
    EXPECT_EQ(received.at(0).at(2).toString(), QStringLiteral("wayland-token-1"));
    EXPECT_EQ(received.at(0).at(3).toString(), QStringLiteral("x11-launch_TIME42"));
}

// A hand-over line, without its newline, as a start of any TAVRO version
// writes it, and what the running one takes from it: fields a start did not
// know yet are empty.
struct HandOverLine {
    const char* name;
    QByteArray line;
    QString activationToken;
    QString startupId;
};

void PrintTo(const HandOverLine& handOver, std::ostream* out)
{
    *out << handOver.name;
}

class SingleInstanceHandOverLine : public testing::TestWithParam<HandOverLine> {};

TEST_P(SingleInstanceHandOverLine, IsTakenWithWhatItHolds)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("instance"));
    SingleInstance running(path);
    ASSERT_FALSE(running.handOverToRunningInstance({QStringLiteral("tavro")}));
    QSignalSpy received(&running, &SingleInstance::argumentsReceived);

    QLocalSocket later;
    later.connectToServer(path);
    ASSERT_TRUE(later.waitForConnected(5000));
    later.write(GetParam().line + '\n');
    ASSERT_TRUE(later.waitForBytesWritten(5000));
    ASSERT_TRUE(received.wait(5000));
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received.at(0).at(0).toStringList(), QStringList({QStringLiteral("tavro"), QStringLiteral("a.tvp")}));
    EXPECT_EQ(received.at(0).at(1).toString(), QStringLiteral("/home/user"));
    EXPECT_EQ(received.at(0).at(2).toString(), GetParam().activationToken);
    EXPECT_EQ(received.at(0).at(3).toString(), GetParam().startupId);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, SingleInstanceHandOverLine,
    testing::Values(
        HandOverLine{"WithoutLauncherFields", R"({"arguments":["tavro","a.tvp"],"workingDirectory":"/home/user"})", {},
                     {}},
        HandOverLine{"WithTheActivationTokenOnly",
                     R"({"arguments":["tavro","a.tvp"],"workingDirectory":"/home/user","activationToken":"t-1"})",
                     QStringLiteral("t-1"), {}},
        HandOverLine{"WithTheStartupId",
                     R"({"arguments":["tavro","a.tvp"],"workingDirectory":"/home/user","activationToken":"",)"
                     R"("startupId":"x11-launch_TIME42"})",
                     {}, QStringLiteral("x11-launch_TIME42")}),
    [](const testing::TestParamInfo<HandOverLine>& info) { return info.param.name; });

// What a killed instance, another program or a person left at the socket's
// path: none of it may keep the next start from becoming the running one,
// and none of it may let a later start run beside it.
struct LeftAtPath {
    const char* name;
    std::function<void(const QString& path, const QString& elsewhere)> make;
};

void PrintTo(const LeftAtPath& left, std::ostream* out)
{
    *out << left.name;
}

void makeStaleSocket(const QString& path, const QString&)
{
    const QByteArray encoded = QFile::encodeName(path);
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, encoded.constData(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(descriptor);
}

void makeFolderWithAFile(const QString& path, const QString&)
{
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inner")));
    QFile file(path + QStringLiteral("/inner/file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

void makeFile(const QString& path, const QString&)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a socket");
}

void makeLinkToAFolder(const QString& path, const QString& elsewhere)
{
    makeFolderWithAFile(elsewhere, {});
    ASSERT_TRUE(QFile::link(elsewhere, path));
}

class SingleInstanceLeftAtPath : public testing::TestWithParam<LeftAtPath> {};

TEST_P(SingleInstanceLeftAtPath, IsReplacedByTheNextStart)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("instance"));
    const QString elsewhere = folder.filePath(QStringLiteral("elsewhere"));
    GetParam().make(path, elsewhere);
    ASSERT_TRUE(QFileInfo(path).exists() || QFileInfo(path).isSymLink());

    SingleInstance restarted(path);
    EXPECT_FALSE(restarted.handOverToRunningInstance({QStringLiteral("tavro")}));
    QSignalSpy received(&restarted, &SingleInstance::argumentsReceived);
    SingleInstance next(path);
    EXPECT_TRUE(next.handOverToRunningInstance({QStringLiteral("tavro")}));
    EXPECT_TRUE(received.wait(5000));
    // A link goes, not what it points to.
    if (QFileInfo(elsewhere).isDir()) {
        EXPECT_TRUE(QFile::exists(elsewhere + QStringLiteral("/inner/file")));
    }
}

INSTANTIATE_TEST_SUITE_P(Leftovers, SingleInstanceLeftAtPath,
                         testing::Values(LeftAtPath{"StaleSocket", makeStaleSocket},
                                         LeftAtPath{"FolderWithAFile", makeFolderWithAFile},
                                         LeftAtPath{"File", makeFile},
                                         LeftAtPath{"LinkToAFolder", makeLinkToAFolder}),
                         [](const testing::TestParamInfo<LeftAtPath>& info) { return info.param.name; });

// The socket lives in the session's runtime folder, so that starts with
// different temporary folders still find each other; only without one does
// it fall back to the temporary folder, named for the user.
TEST(SingleInstance, SocketIsInTheRuntimeFolderWhateverTheTemporaryFolder)
{
    QTemporaryDir runtime;
    QTemporaryDir temporaryA;
    QTemporaryDir temporaryB;
    ScopedEnvironment runtimeFolder("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QString underA;
    {
        ScopedEnvironment tmp("TMPDIR", QFile::encodeName(temporaryA.path()));
        underA = SingleInstance::socketPathForCurrentUser();
    }
    ScopedEnvironment tmp("TMPDIR", QFile::encodeName(temporaryB.path()));
    EXPECT_EQ(SingleInstance::socketPathForCurrentUser(), underA);
    EXPECT_EQ(QFileInfo(underA).absolutePath(), runtime.path());
}

TEST(SingleInstance, SocketIsInTheTemporaryFolderOnlyWithoutARuntimeFolder)
{
    QTemporaryDir temporary;
    ScopedEnvironment tmp("TMPDIR", QFile::encodeName(temporary.path()));
    for (const QByteArray& runtime : {QByteArray(), QByteArray("/nonexistent/runtime")}) {
        ScopedEnvironment runtimeFolder("XDG_RUNTIME_DIR", runtime);
        const QString path = SingleInstance::socketPathForCurrentUser();
        EXPECT_EQ(QFileInfo(path).absolutePath(), temporary.path()) << runtime.constData();
        EXPECT_TRUE(path.endsWith(QString::number(getuid()))) << path.toStdString();
    }
}

} // namespace
