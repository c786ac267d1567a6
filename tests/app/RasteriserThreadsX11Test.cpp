#include "storage/PreferenceKeys.h"
#include "storage/PreferenceStore.h"
#include "TopLevelWindow.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// TAVRO's executable drawing its window with OpenGL on the display's
// software rasteriser: how many rasteriser threads it wakes for each frame.

namespace {

constexpr int patienceMilliseconds = 10000;

struct ThreadsCase {
    const char* name;
    // LP_NUM_THREADS as the user's environment gives it, empty for unset.
    QByteArray userSetting;
    int threads;
};

class RasteriserThreads : public testing::TestWithParam<ThreadsCase> {
protected:
    void SetUp() override
    {
        // The tour would open a window of its own.
        PreferenceStore().setBool(PreferenceKeys::tutorialCompleted.name, true);
    }

    void TearDown() override
    {
        tavro_.kill();
        tavro_.waitForFinished();
    }

    int rasteriserThreads() const
    {
        int count = 0;
        const QDir tasks(QStringLiteral("/proc/%1/task").arg(tavro_.processId()));
        for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile name(tasks.filePath(task + QStringLiteral("/comm")));
            if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("llvmpipe"))
                ++count;
        }
        return count;
    }

    QTemporaryDir socketFolder_;
    QProcess tavro_;
    TopLevelWindow window_;
};

TEST_P(RasteriserThreads, OpenGlOnTheSoftwareRasteriserWakesFewThreads)
{
    auto environment = QProcessEnvironment::systemEnvironment();
    // A TAVRO that another test left running would take the start.
    environment.insert(QStringLiteral("TMPDIR"), socketFolder_.path());
    environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
    environment.remove(QStringLiteral("LP_NUM_THREADS"));
    environment.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
    if (!GetParam().userSetting.isEmpty())
        environment.insert(QStringLiteral("LP_NUM_THREADS"), QString::fromLatin1(GetParam().userSetting));
    tavro_.setProcessEnvironment(environment);
    tavro_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tavro_.setStandardOutputFile(QProcess::nullDevice());
    tavro_.start(TAVRO_EXECUTABLE, {QStringLiteral("--renderer"), QStringLiteral("opengl")});
    ASSERT_TRUE(tavro_.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([this] { return window_.find("TAVRO"); }, patienceMilliseconds));
    // Mesa starts them together when the window's first frame is drawn.
    ASSERT_TRUE(QTest::qWaitFor([this] { return rasteriserThreads() > 0; }, patienceMilliseconds));
    EXPECT_EQ(rasteriserThreads(), GetParam().threads);
}

INSTANTIATE_TEST_SUITE_P(Table, RasteriserThreads,
                         testing::Values(ThreadsCase{"by_default", {}, 2}, ThreadsCase{"as_the_user_set", "3", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
