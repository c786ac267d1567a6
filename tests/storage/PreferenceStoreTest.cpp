#include "storage/PreferenceKeys.h"
#include "storage/PreferenceStore.h"
#include "TemporaryUserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr auto key = "Some.Key.v1"_L1;

struct KindCase {
    const char* name;
    std::function<void(PreferenceStore&)> write;
    // Written into the file before the store opens, as an earlier release or a
    // person editing the file would have.
    QVariant byHand;
    std::optional<QByteArray> data;
    std::optional<QString> text;
    bool present;
    // Only a value that spells a Boolean reads as one.
    std::optional<bool> boolean;
};

void expectReads(const PreferenceStore& store, const KindCase& expected)
{
    EXPECT_EQ(store.data(key), expected.data);
    EXPECT_EQ(store.string(key), expected.text);
    EXPECT_EQ(store.contains(key), expected.present);
    EXPECT_EQ(store.boolean(key), expected.boolean);
}

class StoredKinds : public testing::TestWithParam<KindCase> {
protected:
    TemporaryUserFolders folders;
};

TEST_P(StoredKinds, ReadTheSameInTheRunAndAfterARestart)
{
    if (GetParam().byHand.isValid())
        TemporaryUserFolders::storeValue(PreferenceKeys::standardStoreName, key, GetParam().byHand);
    {
        PreferenceStore store;
        GetParam().write(store);
        expectReads(store, GetParam());
    }
    const QString path = PreferenceStore::filePath(PreferenceKeys::standardStoreName);
    const std::optional<QByteArray> file
        = QFile::exists(path) ? std::optional(TemporaryUserFolders::readFile(path)) : std::nullopt;
    // A new folder gives a file no process has read yet, as after a restart.
    TemporaryUserFolders restarted;
    if (file)
        TemporaryUserFolders::writeFile(PreferenceStore::filePath(PreferenceKeys::standardStoreName), *file);
    expectReads(PreferenceStore(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Table, StoredKinds,
    testing::Values(KindCase{"Data", [](PreferenceStore& s) { s.setData(key, R"({"a": "b, c"})"); }, {}, R"({"a": "b, c"})",
                             std::nullopt, true, std::nullopt},
                    KindCase{"Text", [](PreferenceStore& s) { s.setString(key, u"Preset, 1"_s); }, {}, std::nullopt,
                             u"Preset, 1"_s, true, std::nullopt},
                    KindCase{"TextFalse", [](PreferenceStore& s) { s.setString(key, u"false"_s); }, {}, std::nullopt,
                             u"false"_s, true, false},
                    KindCase{"BooleanTrue", [](PreferenceStore& s) { s.setBool(key, true); }, {}, std::nullopt, u"true"_s,
                             true, true},
                    KindCase{"BooleanFalse", [](PreferenceStore& s) { s.setBool(key, false); }, {}, std::nullopt,
                             u"false"_s, true, false},
                    KindCase{"NumberZero", [](PreferenceStore&) {}, 0, std::nullopt, u"0"_s, true, false},
                    KindCase{"NumberAsDecimalText", [](PreferenceStore&) {}, qint64(1700000000123), std::nullopt,
                             u"1700000000123"_s, true, std::nullopt},
                    KindCase{"Absent", [](PreferenceStore&) {}, {}, std::nullopt, std::nullopt, false, std::nullopt},
                    KindCase{"Removed", [](PreferenceStore& s) { s.remove(key); }, u"stored earlier"_s, std::nullopt,
                             std::nullopt, false, std::nullopt},
                    KindCase{"DataReplacedByText",
                             [](PreferenceStore& s) {
                                 s.setData(key, "bytes");
                                 s.setString(key, u"text"_s);
                             },
                             {},
                             std::nullopt, u"text"_s, true, std::nullopt},
                    KindCase{"TextReplacedByData",
                             [](PreferenceStore& s) {
                                 s.setString(key, u"text"_s);
                                 s.setData(key, "bytes");
                             },
                             {},
                             "bytes", std::nullopt, true, std::nullopt},
                    KindCase{"BooleanReplacedByData",
                             [](PreferenceStore& s) {
                                 s.setBool(key, true);
                                 s.setData(key, "0");
                             },
                             {},
                             "0", std::nullopt, true, std::nullopt},
                    KindCase{"TextThatIsNoBoolean", [](PreferenceStore&) {}, u"maybe"_s, std::nullopt,
                             u"maybe"_s, true, std::nullopt},
                    KindCase{"CapitalisedBoolean", [](PreferenceStore&) {}, u"True"_s, std::nullopt,
                             u"True"_s, true, true}),
    [](const testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

TEST(NamedStore, ReadsAnotherStoresFile)
{
    TemporaryUserFolders folders;
    TemporaryUserFolders::storeValue("Other/Store"_L1, key, u"value"_s);
    const auto other = PreferenceStore::openNamed("Other/Store"_L1);
    ASSERT_TRUE(other.has_value());
    EXPECT_EQ(other->string(key), u"value"_s);
    EXPECT_EQ(other->fileName(), folders.config() + u"/Other/Store.conf"_s);
}

TEST(NamedStore, ThatCannotBeReadDoesNotOpen)
{
    TemporaryUserFolders folders;
    QDir().mkpath(PreferenceStore::filePath("Other/Store"_L1));
    EXPECT_FALSE(PreferenceStore::openNamed("Other/Store"_L1).has_value());
}

TEST(StandardStore, LivesInTheConfigFolder)
{
    TemporaryUserFolders folders;
    PreferenceStore store;
    store.setBool(key, true);
    EXPECT_EQ(store.fileName(), folders.config() + u"/TAVRO/TAVRO.conf"_s);
    EXPECT_TRUE(QFile::exists(store.fileName()));
}


struct FileTextCase {
    const char* name;
    QByteArray file;
    bool copied;
};

class FileText : public testing::TestWithParam<FileTextCase> {
protected:
    QStringList keptCopies() const
    {
        return QDir(folders.config() + u"/TAVRO"_s).entryList({u"unreadable-settings-*"_s}, QDir::Files);
    }

    TemporaryUserFolders folders;
};

// A file the first write would not give back as it was is copied aside
// before that write, once.
TEST_P(FileText, ThatAWriteWouldChangeIsKeptFirst)
{
    const QString path = PreferenceStore::filePath(PreferenceKeys::standardStoreName);
    TemporaryUserFolders::writeFile(path, GetParam().file);
    PreferenceStore store;
    QStringList problems;
    store.setProblemHandler([&](const QString& problem) { problems << problem; });

    store.setString("Other.Key.v1"_L1, u"new"_s);
    store.setString("Other.Key.v1"_L1, u"newer"_s);
    ASSERT_EQ(keptCopies().size(), GetParam().copied ? 1 : 0);
    EXPECT_EQ(problems.size(), GetParam().copied ? 1 : 0);
    if (GetParam().copied) {
        EXPECT_EQ(TemporaryUserFolders::readFile(folders.config() + u"/TAVRO/"_s + keptCopies().front()),
                  GetParam().file);
    }
    EXPECT_EQ(PreferenceStore().string("Other.Key.v1"_L1), u"newer"_s);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FileText,
    testing::Values(FileTextCase{"AsTavroWritesIt", "[General]\nSome.Key.v1=caf\xc3\xa9\n", false},
                    FileTextCase{"NotUtf8", "[General]\nSome.Key.v1=caf\xe9\n", true},
                    FileTextCase{"WithAComment", "; my notes\n[General]\nSome.Key.v1=x\n", true},
                    // Lines that QSettings reads but cannot write back as they were.
                    FileTextCase{"WithAListOfAnotherKind", "[General]\nSome.Key.v1=x\nFoo=@x,y\n", true},
                    FileTextCase{"WithANamelessValue", "[General]\nSome.Key.v1=x\n=y\n", true}),
    [](const testing::TestParamInfo<FileTextCase>& info) { return std::string(info.param.name); });

TEST(StandardStore, AFileThatCannotBeReadIsNeverReplaced)
{
    TemporaryUserFolders folders;
    const QString path = PreferenceStore::filePath(PreferenceKeys::standardStoreName);
    QDir().mkpath(path);
    PreferenceStore store;
    int problems = 0;
    store.setProblemHandler([&](const QString&) { ++problems; });
    store.setBool(key, true);
    store.setBool(key, false);
    EXPECT_EQ(problems, 1);
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(store.boolean(key), false);
}

} // namespace
