#include "SmallFilesystem.h"
#include "storage/PreferenceStore.h"
#include "storage/PresetStore.h"
#include "TemporaryUserFolders.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace Qt::Literals::StringLiterals;

// Larger than what the constrained folder still takes, and smaller than Qt's
// write buffer: such a write fails only when the buffer is flushed at close.
const QString large(8000, u'x');

enum class Constraint { fullDisk, fileSizeLimit };

struct WriterCase {
    const char* name;
    Constraint constraint;
    // Writes a first, small version of the file into the folder and returns
    // its path.
    std::function<QString(const QString& folder)> writeFirst;
    // Tries to replace that file with a large one; true when the failure was
    // reported to the caller.
    std::function<bool(const QString& path)> replaceReportsFailure;
};

QString writeSmallPreset(const QString& folder)
{
    const QString path = folder + u"/Mine.tvp"_s;
    EXPECT_FALSE(PresetStore::write({"A", "Mine", {}, false}, path).has_value());
    return path;
}

bool replacePreset(const QString& path)
{
    return PresetStore::write({"A", large.toStdString(), {}, false}, path).has_value();
}

QString writeSmallSettings(const QString& folder)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    PreferenceStore store;
    store.setString("First"_L1, u"small"_s);
    return store.fileName();
}

bool replaceSettings(const QString&)
{
    PreferenceStore store;
    int problems = 0;
    store.setProblemHandler([&](const QString&) { ++problems; });
    store.setString("Second"_L1, large);
    return problems == 1 && store.string("Second"_L1) == large;
}

class ConstrainedWrite : public testing::TestWithParam<WriterCase> {
protected:
    TemporaryUserFolders folders;
    SmallFilesystem disk;
};

TEST_P(ConstrainedWrite, KeepsTheEarlierFileWholeAndReportsTheFailure)
{
    const bool fullDisk = GetParam().constraint == Constraint::fullDisk;
    if (fullDisk && !disk.isMounted())
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    const QString path = GetParam().writeFirst(fullDisk ? disk.path() : folders.root());
    const QByteArray before = TemporaryUserFolders::readFile(path);

    std::unique_ptr<FileSizeLimit> limit;
    if (fullDisk)
        disk.fill();
    else
        limit = std::make_unique<FileSizeLimit>(4096);
    EXPECT_TRUE(GetParam().replaceReportsFailure(path));
    limit.reset();

    EXPECT_EQ(TemporaryUserFolders::readFile(path), before);
    const QStringList left = QFileInfo(path).dir().entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left.filter(u"filler"_s).size() + 1, left.size())
        << "no temporary file is left: " << left.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConstrainedWrite,
    testing::Values(WriterCase{"PresetFileOnAFullDisk", Constraint::fullDisk, writeSmallPreset, replacePreset},
                    WriterCase{"PresetFileOverTheSizeLimit", Constraint::fileSizeLimit, writeSmallPreset, replacePreset},
                    WriterCase{"SettingsOnAFullDisk", Constraint::fullDisk, writeSmallSettings, replaceSettings},
                    WriterCase{"SettingsOverTheSizeLimit", Constraint::fileSizeLimit, writeSmallSettings,
                               replaceSettings}),
    [](const testing::TestParamInfo<WriterCase>& info) { return std::string(info.param.name); });

TEST(FullDisk, FailedSettingsWritesAreReportedOnceAndSavedWithTheNextWriteThatCan)
{
    TemporaryUserFolders folders;
    SmallFilesystem disk;
    if (!disk.isMounted())
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(disk.path()));
    PreferenceStore store;
    QStringList problems;
    store.setProblemHandler([&](const QString& problem) { problems << problem; });
    store.setString("First"_L1, u"small"_s);

    disk.fill();
    store.setString("Second"_L1, large);
    store.setBool("Third"_L1, true);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems.front().startsWith(u"TAVRO could not save its settings in "_s + store.fileName()))
        << problems.front().toStdString();
    EXPECT_EQ(store.string("Second"_L1), large) << "the value still holds while TAVRO runs";

    disk.makeRoom();
    store.setString("Fourth"_L1, u"saved"_s);
    const PreferenceStore reopened;
    EXPECT_EQ(reopened.string("Second"_L1), large);
    EXPECT_EQ(reopened.boolean("Third"_L1), true);
    EXPECT_EQ(reopened.string("Fourth"_L1), u"saved"_s);

    disk.fill();
    store.setString("Fifth"_L1, large);
    EXPECT_EQ(problems.size(), 2) << "a new run of failures is reported again";
}

// A settings file larger than the room left: every draft of it is cut short
// wherever the disk happens to end.
class NearlyFullDisk : public testing::TestWithParam<int> {
protected:
    TemporaryUserFolders folders;
    SmallFilesystem disk;
};

TEST_P(NearlyFullDisk, ReportsTheFailedSaveAndSavesItOnceThereIsRoom)
{
    if (!disk.isMounted())
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(disk.path()));
    const QString presets(100 * 1024, u'p');
    PreferenceStore().setString("Presets"_L1, presets);
    const QString path = PreferenceStore().fileName();
    const QByteArray before = TemporaryUserFolders::readFile(path);

    PreferenceStore store;
    QStringList problems;
    store.setProblemHandler([&](const QString& problem) { problems << problem; });
    disk.fill(GetParam());
    store.setString("Chosen"_L1, u"changed"_s);
    ASSERT_EQ(problems.size(), 1) << problems.join(u'\n').toStdString();
    EXPECT_TRUE(problems.front().startsWith(u"TAVRO could not save its settings in "_s))
        << problems.front().toStdString();
    EXPECT_EQ(TemporaryUserFolders::readFile(path), before);
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList{u"TAVRO.conf"_s});

    disk.makeRoom();
    store.setString("Other"_L1, u"saved"_s);
    EXPECT_EQ(problems.size(), 1);
    const PreferenceStore restarted;
    EXPECT_EQ(restarted.string("Chosen"_L1), u"changed"_s);
    EXPECT_EQ(restarted.string("Presets"_L1), presets);
}

INSTANTIATE_TEST_SUITE_P(KibibytesFree, NearlyFullDisk, testing::Values(8, 24, 48, 80),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "KiB"; });

} // namespace
