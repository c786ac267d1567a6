#include "app/SingleInstance.h"

#include "LogRecorder.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <ranges>
#include <vector>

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
// path. A socket that nobody listens on is TAVRO's own leftover and is
// replaced; anything else is left as it is, and said so, and this start runs
// on its own.
struct LeftAtPath {
    const char* name;
    std::function<void(const QString& path, const QString& elsewhere)> make;
    bool replaced;
};

void PrintTo(const LeftAtPath& left, std::ostream* out)
{
    *out << left.name;
}

sockaddr_un addressOf(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path - 1);
    return address;
}

// A bound socket, listened on with `backlog` or, below zero, not at all.
int boundSocket(const QString& path, int backlog = -1)
{
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address = addressOf(path);
    if (::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || (backlog >= 0 && ::listen(descriptor, backlog) != 0)) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

void makeStaleSocket(const QString& path, const QString&)
{
    const int descriptor = boundSocket(path);
    ASSERT_GE(descriptor, 0);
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

// What is at the path, as far as a test tells one leftover from another.
QString describe(const QString& path)
{
    const QFileInfo at(path);
    if (at.isSymLink())
        return QStringLiteral("link to ") + at.symLinkTarget();
    if (at.isDir())
        return QStringLiteral("folder with ")
               + QDir(path).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).join(u',');
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QStringLiteral("file with ") + QString::fromUtf8(file.readAll())
                                          : QStringLiteral("other");
}

class SingleInstanceLeftAtPath : public testing::TestWithParam<LeftAtPath> {};

TEST_P(SingleInstanceLeftAtPath, IsReplacedOnlyWhenItIsAStaleSocket)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("instance"));
    const QString elsewhere = folder.filePath(QStringLiteral("elsewhere"));
    GetParam().make(path, elsewhere);
    ASSERT_TRUE(QFileInfo(path).exists() || QFileInfo(path).isSymLink());
    const QString before = describe(path);

    const LogRecorder log;
    SingleInstance restarted(path);
    EXPECT_FALSE(restarted.handOverToRunningInstance({QStringLiteral("tavro")}));
    EXPECT_EQ(restarted.isListening(), GetParam().replaced);
    QSignalSpy received(&restarted, &SingleInstance::argumentsReceived);
    SingleInstance next(path);
    EXPECT_EQ(next.handOverToRunningInstance({QStringLiteral("tavro")}), GetParam().replaced);
    if (GetParam().replaced) {
        EXPECT_TRUE(received.wait(5000));
        return;
    }
    EXPECT_EQ(describe(path), before);
    // A link stays, and so does what it points to.
    if (QFileInfo(elsewhere).isDir()) {
        EXPECT_TRUE(QFile::exists(elsewhere + QStringLiteral("/inner/file")));
    }
    const QStringList warnings = log.warnings("tavro.app");
    ASSERT_FALSE(warnings.isEmpty());
    EXPECT_TRUE(warnings.first().startsWith(path + QStringLiteral(" is not a socket")))
        << warnings.first().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Leftovers, SingleInstanceLeftAtPath,
                         testing::Values(LeftAtPath{"StaleSocket", makeStaleSocket, true},
                                         LeftAtPath{"FolderWithAFile", makeFolderWithAFile, false},
                                         LeftAtPath{"File", makeFile, false},
                                         LeftAtPath{"LinkToAFolder", makeLinkToAFolder, false}),
                         [](const testing::TestParamInfo<LeftAtPath>& info) { return info.param.name; });

// A TAVRO that is stopped, or too busy to take its calls, while its queue
// is full of starts waiting for it: its socket does not answer, but it is
// not stale, and the next start leaves it where it is.
TEST(SingleInstance, LeavesTheSocketOfAnInstanceThatDoesNotAnswer)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("instance"));
    const int listener = boundSocket(path, 0);
    ASSERT_GE(listener, 0);
    std::vector<int> waiting;
    sockaddr_un address = addressOf(path);
    for (bool full = false; !full && waiting.size() < 64;) {
        const int caller = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        full = ::connect(caller, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0;
        waiting.push_back(caller);
    }
    struct stat before {};
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &before), 0);

    const LogRecorder log;
    SingleInstance next(path);
    EXPECT_FALSE(next.handOverToRunningInstance({QStringLiteral("tavro")}));
    EXPECT_FALSE(next.isListening());
    struct stat after {};
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_FALSE(log.warnings("tavro.app").isEmpty());
    for (const int caller : waiting)
        ::close(caller);
    ::close(listener);
}

// Starts at the same moment, as a file manager makes them for several preset
// files: exactly one listens, and every other one hands its command line
// over to it and ends. Each start is a process of its own that waits, once
// ready, until the test lets all of them go together.
TEST(SingleInstance, OfSimultaneousStartsExactlyOneListensAndTheOthersHandOver)
{
    constexpr int starts = 10;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("instance"));
    std::vector<std::unique_ptr<QProcess>> probes;
    for (int index = 0; index < starts; ++index) {
        auto& probe = probes.emplace_back(std::make_unique<QProcess>());
        probe->start(QStringLiteral(TAVRO_INSTANCE_PROBE), {path, QStringLiteral("start-%1").arg(index)});
    }
    std::vector<QByteArray> outputs(starts);
    const auto read = [&] {
        for (int index = 0; index < starts; ++index)
            outputs[index] += probes[index]->readAllStandardOutput();
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            read();
            return std::ranges::all_of(outputs, [](const QByteArray& output) { return output.startsWith("ready\n"); });
        },
        20000));
    for (auto& probe : probes)
        probe->write("go\n");

    const auto hasDecided = [&](int index) {
        return probes[index]->state() == QProcess::NotRunning || outputs[index].contains("listening\n");
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            read();
            return std::ranges::all_of(std::views::iota(0, starts), hasDecided);
        },
        20000));
    std::vector<int> listening;
    for (int index = 0; index < starts; ++index) {
        if (outputs[index].contains("listening\n")) {
            listening.push_back(index);
        } else {
            EXPECT_EQ(outputs[index], "ready\nhanded over\n") << index;
        }
    }
    ASSERT_EQ(listening.size(), 1u);
    QProcess& running = *probes[listening.front()];
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            read();
            return outputs[listening.front()].count("received ") == starts - 1;
        },
        20000))
        << outputs[listening.front()].constData();
    for (int index = 0; index < starts; ++index) {
        if (index != listening.front()) {
            EXPECT_TRUE(outputs[listening.front()].contains(QStringLiteral("received start-%1\n").arg(index).toUtf8()));
        }
    }
    running.kill();
    running.waitForFinished();
}

// A process of the unprivileged user "nobody", forked from the test, which
// runs as the superuser to make it. `asRoot` runs first, then `asNobody`,
// whose result is the process's exit code; both run in the child and use
// system calls only.
class NobodyProcess {
public:
    NobodyProcess(passwd nobody, const std::function<void()>& asRoot, const std::function<int()>& asNobody)
    {
        pid_ = ::fork();
        if (pid_ != 0)
            return;
        asRoot();
        if (::setgroups(0, nullptr) != 0 || ::setresgid(nobody.pw_gid, nobody.pw_gid, nobody.pw_gid) != 0
            || ::setresuid(nobody.pw_uid, nobody.pw_uid, nobody.pw_uid) != 0)
            ::_exit(100);
        ::_exit(asNobody());
    }
    ~NobodyProcess()
    {
        if (pid_ > 0 && !exitCode_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    NobodyProcess(const NobodyProcess&) = delete;
    NobodyProcess& operator=(const NobodyProcess&) = delete;

    // Runs the test's event loop until the process ends.
    std::optional<int> waitForExit()
    {
        (void)QTest::qWaitFor(
            [this] {
                int status = 0;
                if (::waitpid(pid_, &status, WNOHANG) == pid_)
                    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                return exitCode_.has_value();
            },
            20000);
        return exitCode_;
    }

private:
    pid_t pid_ = -1;
    std::optional<int> exitCode_;
};

std::optional<passwd> nobodyUser()
{
    if (::geteuid() != 0)
        return std::nullopt;
    const passwd* nobody = ::getpwnam("nobody");
    return nobody ? std::optional(*nobody) : std::nullopt;
}

// The two ends of a pipe, for the parent and the child of a fork to wait
// for each other.
struct Pipe {
    Pipe() { EXPECT_EQ(::pipe2(ends, O_CLOEXEC), 0); }
    ~Pipe()
    {
        ::close(ends[0]);
        ::close(ends[1]);
    }
    void signal() const { (void)!::write(ends[1], "x", 1); }
    bool wait() const
    {
        char byte = 0;
        return ::read(ends[0], &byte, 1) == 1;
    }
    int ends[2]{-1, -1};
};

// Another user listens first at the path of this user's socket: in the shared
// temporary folder, where there is no runtime folder, or in a folder of this
// user's own, where only the superuser can put one. A start refuses to hand
// it anything, and runs on its own.
struct Squat {
    const char* name;
    // Whether the other user makes the socket's folder too.
    bool makesTheFolder;
};

void PrintTo(const Squat& squat, std::ostream* out)
{
    *out << squat.name;
}

class SingleInstanceSquat : public testing::TestWithParam<Squat> {};

TEST_P(SingleInstanceSquat, GetsNothingFromTheUsersStart)
{
    const auto nobody = nobodyUser();
    if (!nobody)
        GTEST_SKIP() << "Switching to the user nobody needs the superuser.";
    QTemporaryDir shared;
    ASSERT_EQ(::chmod(QFile::encodeName(shared.path()).constData(), 01777), 0);
    const ScopedEnvironment runtime("XDG_RUNTIME_DIR", {});
    const ScopedEnvironment temporary("TMPDIR", QFile::encodeName(shared.path()));
    const QString path = SingleInstance::socketPathForCurrentUser();
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const QByteArray socketPath = QFile::encodeName(path);
    if (GetParam().makesTheFolder)
        ::rmdir(folder.constData());

    const Pipe listening;
    const Pipe handedOver;
    int descriptor = -1;
    NobodyProcess squatter(
        *nobody,
        [&] {
            if (!GetParam().makesTheFolder)
                descriptor = boundSocket(path);
        },
        [&] {
            if (GetParam().makesTheFolder) {
                ::mkdir(folder.constData(), 0755);
                descriptor = boundSocket(path);
                ::chmod(socketPath.constData(), 0777);
            }
            if (descriptor < 0 || ::listen(descriptor, 8) != 0)
                return 2;
            listening.signal();
            handedOver.wait();
            // What the start sent, if it connected at all.
            ::fcntl(descriptor, F_SETFL, O_NONBLOCK);
            const int caller = ::accept(descriptor, nullptr, nullptr);
            char buffer[256];
            return caller >= 0 && ::read(caller, buffer, sizeof buffer) > 0 ? 1 : 0;
        });
    ASSERT_TRUE(listening.wait());

    const LogRecorder log;
    SingleInstance start(path);
    EXPECT_FALSE(start.handOverToRunningInstance({QStringLiteral("tavro"), QStringLiteral("secret.tvp")}));
    EXPECT_FALSE(start.isListening());
    EXPECT_FALSE(log.warnings("tavro.app").isEmpty());
    handedOver.signal();
    EXPECT_EQ(squatter.waitForExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(OtherUser, SingleInstanceSquat,
                         testing::Values(Squat{"InTheSharedTemporaryFolder", true},
                                         Squat{"InTheUsersOwnFolder", false}),
                         [](const testing::TestParamInfo<Squat>& info) { return info.param.name; });

// The running TAVRO takes no command line from another user, who can reach
// its socket where the user lets others into its folder and the socket, or
// as the superuser.
TEST(SingleInstance, TakesNoHandOverFromAnotherUser)
{
    const auto nobody = nobodyUser();
    if (!nobody)
        GTEST_SKIP() << "Switching to the user nobody needs the superuser.";
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("instance"));
    SingleInstance running(path);
    ASSERT_FALSE(running.handOverToRunningInstance({QStringLiteral("tavro")}));
    ASSERT_TRUE(running.isListening());
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0711), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0777), 0);
    QSignalSpy received(&running, &SingleInstance::argumentsReceived);

    sockaddr_un address = addressOf(path);
    NobodyProcess other(*nobody, [] {}, [&] {
        const int caller = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::connect(caller, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            return 2;
        const char line[] = R"({"arguments":["tavro","/home/other/a.tvp"],"workingDirectory":"/"})"
                            "\n";
        if (::write(caller, line, sizeof line - 1) != sizeof line - 1)
            return 3;
        // Until the running TAVRO has read the line and closed the connection.
        char buffer[16];
        while (::read(caller, buffer, sizeof buffer) > 0) {
        }
        return 0;
    });
    EXPECT_EQ(other.waitForExit(), 0);
    EXPECT_EQ(received.count(), 0);
}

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

// The temporary folder is shared between users: the socket goes into a
// folder of the user's own there, named for the user. A runtime folder that
// others can write to is no better.
TEST(SingleInstance, SocketIsInAFolderOfTheUsersOwnInTheTemporaryFolderWithoutARuntimeFolder)
{
    QTemporaryDir temporary;
    QTemporaryDir shared;
    ASSERT_EQ(::chmod(QFile::encodeName(shared.path()).constData(), 01777), 0);
    ScopedEnvironment tmp("TMPDIR", QFile::encodeName(temporary.path()));
    for (const QByteArray& runtime :
         {QByteArray(), QByteArray("/nonexistent/runtime"), QFile::encodeName(shared.path())}) {
        ScopedEnvironment runtimeFolder("XDG_RUNTIME_DIR", runtime);
        const QFileInfo folder(QFileInfo(SingleInstance::socketPathForCurrentUser()).absolutePath());
        EXPECT_EQ(folder.absolutePath(), temporary.path()) << runtime.constData();
        EXPECT_TRUE(folder.fileName().endsWith(QString::number(geteuid()))) << folder.fileName().toStdString();
        EXPECT_EQ(folder.ownerId(), geteuid());
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                          | QFile::WriteOther | QFile::ExeOther;
        EXPECT_EQ((folder.permissions() & others).toInt(), 0);
    }
}

} // namespace
