#include "storage/LoginItemController.h"
#include "storage/PreferenceKeys.h"
#include "storage/PreferenceStore.h"
#include "storage/PresetStore.h"
#include "TemporaryUserFolders.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr auto someKey = "Some.Key.v1"_L1;

// One of the files TAVRO writes, where it is, and how it is written over.
struct WriterCase {
    const char* name;
    std::function<QString()> path;
    // A version of the file as the user may have it, which the write
    // replaces.
    QByteArray earlier;
    std::function<void(const QString& path)> write;
};

QString settingsPath()
{
    return PreferenceStore::filePath(PreferenceKeys::standardStoreName);
}

void writeSettings(const QString&)
{
    PreferenceStore().setString(someKey, u"new"_s);
}

QString presetPath()
{
    return PresetStore::defaultPresetDirectory() + u"/Mine.tvp"_s;
}

void writePreset(const QString& path)
{
    ASSERT_FALSE(PresetStore::write({"A", "Mine", {}, false}, path).has_value());
}

void writeAutostartEntry(const QString&)
{
    PreferenceStore store;
    ASSERT_TRUE(LoginItemController::setEnabled(store, true));
}

const WriterCase writers[] = {
    {"settings", settingsPath, "[General]\nSome.Key.v1=old\n", writeSettings},
    {"preset_file", presetPath, R"({"id": "A"})", writePreset},
    // An entry for another program, so that switching it on writes it.
    {"autostart_entry", LoginItemController::entryPath, "[Desktop Entry]\nType=Application\nExec=/bin/true\n",
     writeAutostartEntry},
};

class WrittenFile : public testing::TestWithParam<WriterCase> {
protected:
    TemporaryUserFolders folders;
};

TEST_P(WrittenFile, KeepsItsMode)
{
    const QString path = GetParam().path();
    TemporaryUserFolders::writeFile(path, GetParam().earlier);
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(path, ownerOnly));

    GetParam().write(path);
    EXPECT_NE(TemporaryUserFolders::readFile(path), GetParam().earlier);
    EXPECT_EQ(QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser), ownerOnly);
}

// As editors do: a file kept elsewhere (with the user's other settings, say)
// and linked to stays where it is.
TEST_P(WrittenFile, IsWrittenThroughASymbolicLink)
{
    const QString path = GetParam().path();
    const QString target = folders.home() + u"/dotfiles/kept"_s;
    TemporaryUserFolders::writeFile(target, GetParam().earlier);
    const QDir linkFolder = QFileInfo(path).absoluteDir();
    QDir().mkpath(linkFolder.path());
    std::filesystem::create_symlink(linkFolder.relativeFilePath(target).toStdString(), path.toStdString());
    ASSERT_EQ(QFileInfo(path).canonicalFilePath(), QFileInfo(target).canonicalFilePath());

    GetParam().write(path);
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_NE(TemporaryUserFolders::readFile(target), GetParam().earlier);
    EXPECT_EQ(QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList{u"kept"_s})
        << "nothing is left beside the file";
}

INSTANTIATE_TEST_SUITE_P(Table, WrittenFile, testing::ValuesIn(writers),
                         [](const auto& info) { return std::string(info.param.name); });

// A copy of what TAVRO could not read, in the settings folder.
struct CopyCase {
    const char* name;
    QString namePattern;
    QByteArray unreadable;
    // Meets the unreadable content afresh; true when the user was told.
    std::function<bool(const QByteArray& unreadable)> meet;
};

bool loadPresetList(const QByteArray& unreadable)
{
    PreferenceStore store;
    store.setData(PreferenceKeys::customPresets.name, unreadable);
    return PresetStore::load(store).problem.has_value();
}

bool rewriteSettings(const QByteArray& unreadable)
{
    TemporaryUserFolders::writeFile(settingsPath(), unreadable);
    PreferenceStore store;
    bool told = false;
    store.setProblemHandler([&](const QString& problem) { told = told || problem.contains(u"A copy was kept"_s); });
    store.setString(someKey, u"new"_s);
    return told;
}

class KeptCopy : public testing::TestWithParam<CopyCase> {
protected:
    QDir settingsFolder() const { return QDir(folders.config() + u"/TAVRO"_s); }
    QStringList copies() const { return settingsFolder().entryList({GetParam().namePattern}, QDir::AllEntries); }

    TemporaryUserFolders folders;
};

// Something else at the name of a copy (here a folder the user made) is no
// copy: the content is kept under another name.
TEST_P(KeptCopy, PassesOverANameThatSomethingElseHolds)
{
    ASSERT_TRUE(GetParam().meet(GetParam().unreadable));
    ASSERT_EQ(copies().size(), 1);
    const QString taken = settingsFolder().filePath(copies().front());
    ASSERT_TRUE(QFile::remove(taken));
    ASSERT_TRUE(QDir().mkpath(taken + u"/inside"_s));

    EXPECT_TRUE(GetParam().meet(GetParam().unreadable));
    ASSERT_EQ(copies().size(), 2);
    EXPECT_TRUE(QFileInfo::exists(taken + u"/inside"_s));
    for (const QString& copy : copies()) {
        if (settingsFolder().filePath(copy) != taken) {
            EXPECT_EQ(TemporaryUserFolders::readFile(settingsFolder().filePath(copy)), GetParam().unreadable);
        }
    }
    EXPECT_FALSE(GetParam().meet(GetParam().unreadable)) << "the same content is kept and told once";
    EXPECT_EQ(copies().size(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeptCopy,
    testing::Values(CopyCase{"presets", u"unreadable-presets-*"_s, "not json", loadPresetList},
                    CopyCase{"settings", u"unreadable-settings-*"_s, "; notes\n[General]\nSome.Key.v1=x\n",
                             rewriteSettings}),
    [](const auto& info) { return std::string(info.param.name); });

// The folders TAVRO writes in, as a killed earlier run leaves them.
struct LeftoverCase {
    const char* name;
    std::function<QString()> folder;
    // The store opening, or the presets being loaded from it, at start.
    std::function<void()> start;
    QString fileName;
};

void openStore()
{
    PreferenceStore store;
}

void loadPresets()
{
    PreferenceStore store;
    PresetStore::load(store);
}

void writeFileModified(const QString& path, const QDateTime& modified)
{
    TemporaryUserFolders::writeFile(path, "left over");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(modified, QFileDevice::FileModificationTime));
}

class LeftoverFiles : public testing::TestWithParam<LeftoverCase> {
protected:
    TemporaryUserFolders folders;
};

TEST_P(LeftoverFiles, OfAnEarlierRunAreRemovedAtStart)
{
    const QDir folder(GetParam().folder());
    const QString file = GetParam().fileName;
    const QDateTime yesterday = QDateTime::currentDateTime().addDays(-1);
    const QStringList leftovers{u'.' + file + u".0123456789ab.tmp"_s, u'.' + file + u".0123456789ab.tmp.lock"_s};
    // A later run's write, the user's own hidden files, and names alike.
    const QStringList others{u'.' + file + u".00000000000f.tmp"_s, u".notes"_s, file + u".0123456789ab.tmp"_s,
                             u'.' + file + u".0123.tmp"_s};
    for (const QString& name : leftovers + others)
        writeFileModified(folder.filePath(name), yesterday);
    writeFileModified(folder.filePath(others.front()), QDateTime::currentDateTime().addSecs(60));

    GetParam().start();
    for (const QString& name : leftovers)
        EXPECT_FALSE(QFileInfo::exists(folder.filePath(name))) << name.toStdString();
    for (const QString& name : others)
        EXPECT_TRUE(QFileInfo::exists(folder.filePath(name))) << name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, LeftoverFiles,
    testing::Values(LeftoverCase{"settings_folder", [] { return QFileInfo(settingsPath()).absolutePath(); }, openStore,
                                 u"TAVRO.conf"_s},
                    LeftoverCase{"preset_folder", PresetStore::defaultPresetDirectory, loadPresets, u"Mine.tvp"_s}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
