#include "PreferenceKeys.h"
#include "PreferenceStore.h"
#include "TemporaryUserFolders.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr auto key = "Some.Key.v1"_L1;

struct KindCase {
    const char* name;
    std::function<void(PreferenceStore&)> write;
    std::optional<QByteArray> data;
    std::optional<QString> text;
    bool present;
    bool boolean;
};

void expectReads(const PreferenceStore& store, const KindCase& expected)
{
    EXPECT_EQ(store.data(key), expected.data);
    EXPECT_EQ(store.string(key), expected.text);
    EXPECT_EQ(store.contains(key), expected.present);
    EXPECT_EQ(store.boolean(key), expected.boolean);
}

void storeNumber(const QVariant& number)
{
    TemporaryUserFolders::storeValue(PreferenceKeys::standardStoreName, key, number);
}

class StoredKinds : public testing::TestWithParam<KindCase> {
protected:
    TemporaryUserFolders folders;
};

TEST_P(StoredKinds, ReadTheSameInTheRunAndAfterARestart)
{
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
    testing::Values(KindCase{"Data", [](PreferenceStore& s) { s.setData(key, R"({"a": "b, c"})"); }, R"({"a": "b, c"})",
                             std::nullopt, true, true},
                    KindCase{"Text", [](PreferenceStore& s) { s.setString(key, u"Preset, 1"_s); }, std::nullopt,
                             u"Preset, 1"_s, true, true},
                    KindCase{"TextFalse", [](PreferenceStore& s) { s.setString(key, u"false"_s); }, std::nullopt,
                             u"false"_s, true, false},
                    KindCase{"BooleanTrue", [](PreferenceStore& s) { s.setBool(key, true); }, std::nullopt, u"true"_s,
                             true, true},
                    KindCase{"BooleanFalse", [](PreferenceStore& s) { s.setBool(key, false); }, std::nullopt,
                             u"false"_s, true, false},
                    KindCase{"NumberZero", [](PreferenceStore&) { storeNumber(0); }, std::nullopt, u"0"_s, true, false},
                    KindCase{"NumberAsDecimalText", [](PreferenceStore&) { storeNumber(qint64(1700000000123)); },
                             std::nullopt, u"1700000000123"_s, true, true},
                    KindCase{"Absent", [](PreferenceStore&) {}, std::nullopt, std::nullopt, false, false},
                    KindCase{"DataReplacedByText",
                             [](PreferenceStore& s) {
                                 s.setData(key, "bytes");
                                 s.setString(key, u"text"_s);
                             },
                             std::nullopt, u"text"_s, true, true},
                    KindCase{"TextReplacedByData",
                             [](PreferenceStore& s) {
                                 s.setString(key, u"text"_s);
                                 s.setData(key, "bytes");
                             },
                             "bytes", std::nullopt, true, true},
                    KindCase{"BooleanReplacedByData",
                             [](PreferenceStore& s) {
                                 s.setBool(key, true);
                                 s.setData(key, "0");
                             },
                             "0", std::nullopt, true, false}),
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

} // namespace
