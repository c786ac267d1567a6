#include "PerformanceController.h"
#include "PresetStore.h"
#include "ShellFixture.h"
#include "SingleInstance.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;

// A running TAVRO, listening as its executable does, and a later start of
// the real executable with a preset file, given relative to the folder it is
// started in.
class LaterStart : public ShellFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(start());
        ASSERT_FALSE(running_.handOverToRunningInstance({u"tavro"_s}));
        QObject::connect(&running_, &SingleInstance::argumentsReceived, &shell(),
                         &ApplicationShell::openHandedOver);
    }

    // The later start's exit code; its standard error in `errors`.
    int startLater(const QString& file, QByteArray& errors)
    {
        QProcess later;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_RUNTIME_DIR"_s, runtime_.path());
        later.setProcessEnvironment(environment);
        later.setWorkingDirectory(files_.path());
        later.start(QStringLiteral(TAVRO_EXECUTABLE), {file});
        // The running TAVRO takes the hand-over on this thread's event loop.
        EXPECT_TRUE(QTest::qWaitFor([&] { return later.state() == QProcess::NotRunning; }, 20000));
        errors = later.readAllStandardError();
        return later.exitStatus() == QProcess::NormalExit ? later.exitCode() : -1;
    }

    QTemporaryDir files_;

private:
    QTemporaryDir runtime_;
    SingleInstance running_{runtime_.path() + u"/org.tavro.TAVRO.instance"_s};
};

TEST_F(LaterStart, LoadsItsPresetFileIntoTheRunningTAVROAndEnds)
{
    TAVROPreset bright{"3F2504E0-4F89-11D3-9A0C-0305E82C3301", "Bright", {}, false};
    bright.state.rootSemitone = 9;
    ASSERT_FALSE(PresetStore::write(bright, files_.filePath(u"Bright chords.tvp"_s)));

    QByteArray errors;
    EXPECT_EQ(startLater(u"Bright chords.tvp"_s, errors), 0) << errors.constData();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shell().controller().presetLibrary()->selectedPresetID() == bright.id.c_str(); }));
    EXPECT_EQ(shell().controller().state().rootSemitone, 9);
    EXPECT_EQ(shell().controller().presetLibrary()->presetList().back(), bright);
}

TEST_F(LaterStart, TellsThatAFileCannotBeLoadedAndChangesNothing)
{
    TemporaryUserFolders::writeFile(files_.filePath(u"broken.tvp"_s), "{\"id\": ");
    const auto presetsBefore = shell().controller().presetLibrary()->presetList();
    for (const QString& file : {u"broken.tvp"_s, u"missing.tvp"_s}) {
        QByteArray errors;
        EXPECT_EQ(startLater(file, errors), 1) << file.toStdString();
        EXPECT_TRUE(errors.startsWith("tavro: cannot load " + files_.filePath(file).toUtf8())) << errors.constData();
    }
    QTest::qWait(200);
    EXPECT_EQ(shell().controller().presetLibrary()->presetList(), presetsBefore);
    EXPECT_EQ(shell().controller().presetLibrary()->selectedPresetID(), u"default"_s);
}

} // namespace
