#include "storage/AppPreferences.h"
#include "storage/BootIdentifier.h"
#include "TemporaryUserFolders.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace Qt::Literals::StringLiterals;

struct StatisticsCase {
    const char* name;
    std::optional<const char*> statistics;
    // Nothing: the identifier is reckoned from the clocks.
    std::optional<const char*> identifier;
};

class BootIdentifierFromStatistics : public testing::TestWithParam<StatisticsCase> {
protected:
    TemporaryUserFolders folders;
};

// The boot minute this machine's kernel reports, to check the reckoning.
std::optional<qint64> kernelBootMinute()
{
    QFile file(u"/proc/stat"_s);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("btime "))
            return line.mid(6).trimmed().toLongLong() / 60;
    }
    return std::nullopt;
}

TEST_P(BootIdentifierFromStatistics, IsTheBootTimeOrTheReckonedBootMinute)
{
    const QString path = folders.root() + u"/stat"_s;
    if (GetParam().statistics)
        TemporaryUserFolders::writeFile(path, *GetParam().statistics);
    const QString identifier = BootIdentifier::fromKernelStatistics(path);

    if (GetParam().identifier) {
        EXPECT_EQ(identifier, QString::fromUtf8(*GetParam().identifier));
        return;
    }
    const auto bootMinute = kernelBootMinute();
    if (!bootMinute)
        GTEST_SKIP() << "this system reports no boot time to compare with";
    bool isNumber = false;
    const qint64 minute = identifier.toLongLong(&isNumber);
    ASSERT_TRUE(isNumber) << identifier.toStdString();
    // The two clocks may straddle a minute boundary.
    EXPECT_LE(std::llabs(minute - *bootMinute), 1) << identifier.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, BootIdentifierFromStatistics,
    testing::Values(StatisticsCase{"BootTimeLine", "cpu  1 2 3\nintr 5\nctxt 99\nbtime 1700000000\nprocesses 7\n",
                                   "1700000000"},
                    StatisticsCase{"LastLineWithoutBreak", "ctxt 99\nbtime 86400", "86400"},
                    StatisticsCase{"MissingFile", std::nullopt, std::nullopt},
                    StatisticsCase{"NoBootTimeLine", "cpu  1 2 3\nxbtime 5\n", std::nullopt},
                    StatisticsCase{"BootTimeNotANumber", "btime soon\n", std::nullopt}),
    [](const testing::TestParamInfo<StatisticsCase>& info) { return std::string(info.param.name); });

struct BootIdCase {
    const char* name;
    std::optional<const char*> bootId;
    const char* identifier;
};

class BootIdentifierCurrent : public testing::TestWithParam<BootIdCase> {
protected:
    TemporaryUserFolders folders;
};

// The boot time of the statistics moves when the clock is stepped after the
// boot; the kernel's boot id does not, so it comes first.
TEST_P(BootIdentifierCurrent, IsTheKernelsBootIdWhereThereIsOne)
{
    const QString bootId = folders.root() + u"/boot_id"_s;
    const QString statistics = folders.root() + u"/stat"_s;
    TemporaryUserFolders::writeFile(statistics, "btime 1700000000\n");
    if (GetParam().bootId)
        TemporaryUserFolders::writeFile(bootId, *GetParam().bootId);
    EXPECT_EQ(BootIdentifier::current(bootId, statistics), QString::fromUtf8(GetParam().identifier));
}

INSTANTIATE_TEST_SUITE_P(
    Table, BootIdentifierCurrent,
    testing::Values(BootIdCase{"BootId", "0f5c3c2e-7d5a-4a43-9b8e-2f3c1d5e6a7b\n",
                               "0f5c3c2e-7d5a-4a43-9b8e-2f3c1d5e6a7b"},
                    BootIdCase{"MissingBootId", std::nullopt, "1700000000"},
                    BootIdCase{"EmptyBootId", "\n", "1700000000"}),
    [](const testing::TestParamInfo<BootIdCase>& info) { return std::string(info.param.name); });

TEST(BootIdentifierOfThisMachine, IsTheKernelsBootId)
{
    if (!QFile::exists(u"/proc/sys/kernel/random/boot_id"_s))
        GTEST_SKIP() << "this kernel has no boot id";
    EXPECT_EQ(AppPreferences::currentBootIdentifier(),
              TemporaryUserFolders::readFile(u"/proc/sys/kernel/random/boot_id"_s).trimmed());
}

} // namespace
