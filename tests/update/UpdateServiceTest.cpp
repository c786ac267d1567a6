#include "LoopbackHttpsServer.h"
#include "OpenedFiles.h"
#include "TemporaryUserFolders.h"
#include "TestUpdateFeed.h"
#include "ThreadedHttpsServer.h"
#include "UpdateFeedSuite.h"
#include "update/UpdateRules.h"
#include "update/UpdateService.h"

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QTest>
#include <QThread>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Qt::Literals::StringLiterals;
using nlohmann::json;
using Answer = LoopbackHttpsServer::Answer;
using Signer = TestDebianPackages::Signer;
using Source = UpdateFailure::Source;

const QString feedPath = TestUpdateFeed::feedPath;
const QString packagePath = TestUpdateFeed::packagePath;
const char* const packageFileName = TestUpdateFeed::packageFileName;

// The most this process has held in memory since the last reset, from the
// kernel's own account.
qint64 peakResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        throw std::runtime_error("no /proc/self/status");
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    throw std::runtime_error("no VmHWM in /proc/self/status");
}

// From here on the peak starts at what the process holds now.
void resetPeakResidentBytes()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        throw std::runtime_error("the peak of /proc/self cannot be reset");
}

// TAVRO 1.2.0 over fresh user folders and a temporary folder of its own,
// checking a feed on a loopback HTTPS server that only its service trusts.
class UpdateServiceTest : public UpdateFeedSuite<testing::Test> {
public:
    UpdateServiceTest() { qputenv("TMPDIR", QFile::encodeName(temporary.path())); }
    ~UpdateServiceTest() override { qunsetenv("TMPDIR"); }

    UpdateServiceSettings settings(const QString& feedAddress) const { return feed.settings(feedAddress); }
    UpdateServiceSettings settings() const { return feed.settings(); }
    nlohmann::json manifest(const std::string& version, const QByteArray& package) const
    {
        return feed.manifest(version, package);
    }

    static UpdateService::CheckResult check(UpdateService& service)
    {
        std::optional<UpdateService::CheckResult> result;
        service.check([&](UpdateService::CheckResult answer) { result = std::move(answer); });
        if (!QTest::qWaitFor([&] { return result.has_value(); }, 20000))
            throw std::runtime_error("the check never ended");
        return *result;
    }

    // Serves the package under a manifest of that version and installs it.
    std::optional<UpdateFailure> install(const QByteArray& package, const std::string& version = "1.2.1")
    {
        server.answer(packagePath, Answer{200, package, {}, {}});
        UpdateService service(settings());
        const auto offered = UpdateRules::availableUpdate("1.2.0", decoded(manifest(version, packageOf(package))));
        if (!offered)
            throw std::runtime_error("no update offered");
        std::optional<std::optional<UpdateFailure>> result;
        service.downloadAndOpen(*offered, [&](std::optional<UpdateFailure> failure) { result = std::move(failure); });
        if (!QTest::qWaitFor([&] { return result.has_value(); }, 30000))
            throw std::runtime_error("the install never ended");
        return *result;
    }

    // The package whose digest the manifest gives: the one served, unless
    // a test changes what is served after signing.
    std::function<QByteArray(const QByteArray&)> packageOf = [](const QByteArray& served) { return served; };

    static UpdateManifest decoded(const json& document)
    {
        return std::get<UpdateManifest>(UpdateManifest::decode(document.dump()));
    }

    QString downloaded(const std::string& version = "1.2.1") const
    {
        return UpdateService::downloadFolder(version) + u'/' + QLatin1String(packageFileName);
    }
    QStringList downloadFolderEntries() const
    {
        return QDir(UpdateService::downloadFolder("1.2.1")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    QStringList temporaryEntries() const
    {
        return QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    TemporaryUserFolders folders;
    QTemporaryDir temporary;
    TestUpdateFeed feed{*authority, *packages};
    LoopbackHttpsServer& server = feed.server;
    OpenedFiles opened;
};

struct FeedCase {
    const char* name;
    std::function<Answer(UpdateServiceTest&)> answer;
    // Nothing: an update is offered. A failure of the update subsystem, or
    // of another source with its own text.
    std::optional<UpdateError> error;
    std::optional<Source> source;
    int transferTimeoutMilliseconds = 30000;
};

class FeedCheck : public UpdateServiceTest, public testing::WithParamInterface<FeedCase> {
public:
    static json newer(UpdateServiceTest& test) { return test.manifest("1.2.1", "package"); }
};

TEST_P(FeedCheck, OffersTheUpdateOrSaysWhyNot)
{
    const FeedCase& feedCase = GetParam();
    server.answer(feedPath, feedCase.answer(*this));
    server.answer(QStringLiteral("/moved.json"), Answer{200, QByteArray::fromStdString(FeedCheck::newer(*this).dump()), {}, {}});
    auto serviceSettings = settings();
    serviceSettings.transferTimeoutMilliseconds = feedCase.transferTimeoutMilliseconds;
    UpdateService service(serviceSettings);
    const auto result = check(service);

    if (!feedCase.error && !feedCase.source) {
        const auto* update = std::get_if<std::optional<AvailableUpdate>>(&result);
        ASSERT_TRUE(update && *update);
        EXPECT_EQ((*update)->installedVersion, "1.2.0");
        EXPECT_EQ((*update)->manifest.version, "1.2.1");
        EXPECT_EQ((*update)->package, *(*update)->manifest.platforms.linux);
        return;
    }
    const auto* failure = std::get_if<UpdateFailure>(&result);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->error, feedCase.error);
    EXPECT_EQ(failure->source, feedCase.source.value_or(Source::update));
    EXPECT_FALSE(failure->description.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, FeedCheck,
    testing::Values(
        FeedCase{"newer", [](auto& t) { return Answer{200, QByteArray::fromStdString(FeedCheck::newer(t).dump()), {}, {}}; },
                 {}, {}},
        FeedCase{"redirect_to_https",
                 [](auto& t) {
                     return Answer{302, {}, {{"Location", t.server.address(QStringLiteral("/moved.json")).toUtf8()}}, {}};
                 },
                 {}, {}},
        FeedCase{"not_found", [](auto&) { return Answer{404, "gone", {}, {}}; }, UpdateError::invalidFeed(), {}},
        FeedCase{"unavailable", [](auto&) { return Answer{503, "later", {}, {}}; }, UpdateError::invalidFeed(), {}},
        FeedCase{"redirect_to_http",
                 [](auto& t) {
                     QString plain = t.server.address(QStringLiteral("/moved.json"));
                     plain.replace(QStringLiteral("https:"), QStringLiteral("http:"));
                     return Answer{302, {}, {{"Location", plain.toUtf8()}}, {}};
                 },
                 UpdateError::insecureRedirect(), {}},
        FeedCase{"not_a_manifest", [](auto&) { return Answer{200, "<html>Maintenance</html>", {}, {}}; }, {},
                 Source::decoding},
        FeedCase{"manifest_of_schema_2",
                 [](auto& t) {
                     auto document = FeedCheck::newer(t);
                     document["schemaVersion"] = 2;
                     return Answer{200, QByteArray::fromStdString(document.dump()), {}, {}};
                 },
                 UpdateError::invalidManifest("The update manifest version is invalid."), {}},
        // A host that sends without end, or accepts and never answers.
        FeedCase{"manifest_without_end", [](auto&) { return Answer{200, {}, {}, {}, 64LL << 20}; },
                 UpdateError::invalidManifest("The update manifest is too large."), {}},
        FeedCase{"manifest_announced_too_large",
                 [](auto&) { return Answer{200, {}, {{"Content-Length", "2147483648"}}, {}, 4096}; },
                 UpdateError::invalidManifest("The update manifest is too large."), {}},
        FeedCase{"silent_server", [](auto&) { return Answer{200, {}, {}, {}, {}, true}; }, UpdateError::invalidFeed(),
                 {}, 500}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateServiceTest, NoUpdateForTheInstalledVersionOrAPrereleaseOfIt)
{
    for (const char* version : {"1.2.0", "1.2.0-rc.1", "1.1.9"}) {
        server.answer(feedPath, Answer{200, QByteArray::fromStdString(manifest(version, "package").dump()), {}, {}});
        UpdateService service(settings());
        const auto result = check(service);
        const auto* update = std::get_if<std::optional<AvailableUpdate>>(&result);
        ASSERT_TRUE(update) << version;
        EXPECT_FALSE(update->has_value()) << version;
    }
}

TEST_F(UpdateServiceTest, AFeedOfAnUntrustedAuthorityOrNoServerIsANetworkError)
{
    server.answer(feedPath, Answer{200, QByteArray::fromStdString(manifest("1.2.1", "package").dump()), {}, {}});
    auto untrusting = settings();
    untrusting.certificateAuthorities.clear();
    UpdateService service(untrusting);
    const auto untrusted = check(service);
    ASSERT_TRUE(std::holds_alternative<UpdateFailure>(untrusted));
    EXPECT_EQ(std::get<UpdateFailure>(untrusted).source, Source::network);

    UpdateService nowhere(settings(QStringLiteral("https://127.0.0.1:1/latest.json")));
    const auto refused = check(nowhere);
    ASSERT_TRUE(std::holds_alternative<UpdateFailure>(refused));
    EXPECT_EQ(std::get<UpdateFailure>(refused).source, Source::network);
    EXPECT_FALSE(std::get<UpdateFailure>(refused).description.isEmpty());
}

TEST_F(UpdateServiceTest, AFeedAddressNotWrittenHttpsIsNeverFetched)
{
    server.answer(feedPath, Answer{200, QByteArray::fromStdString(manifest("1.2.1", "package").dump()), {}, {}});
    QString capital = server.address(feedPath);
    capital.replace(QStringLiteral("https:"), QStringLiteral("HTTPS:"));
    UpdateService service(settings(capital));
    const auto result = check(service);
    ASSERT_TRUE(std::holds_alternative<UpdateFailure>(result));
    EXPECT_EQ(std::get<UpdateFailure>(result).error, UpdateError::invalidFeed());
    EXPECT_EQ(server.requests(feedPath), 0);
}

TEST_F(UpdateServiceTest, ABuildGivenNoFeedAsksNoHost)
{
    auto noFeed = settings();
    noFeed.information = ApplicationInformation::fromJson(R"({"version": "1.2.0"})");
    UpdateService service(noFeed);
    EXPECT_FALSE(service.hasFeed());
    const auto result = check(service);
    ASSERT_TRUE(std::holds_alternative<UpdateFailure>(result));
    EXPECT_EQ(std::get<UpdateFailure>(result).error, UpdateError::noFeed());
    EXPECT_EQ(std::get<UpdateFailure>(result).description, u"This build of TAVRO has no update feed."_s);
    EXPECT_TRUE(UpdateService(settings()).hasFeed());
}

struct PackageCase {
    const char* name;
    const char* package;
    const char* version;
    Signer signer;
    // Nothing: installed and opened.
    std::optional<UpdateError::Case> error;
    // A part of the tool's message for commandFailed.
    const char* says = "";
};

class PackageInstall : public UpdateServiceTest, public testing::WithParamInterface<PackageCase> {};

TEST_P(PackageInstall, OpensOnlyTheSignedTAVROPackageOfTheOfferedVersion)
{
    const PackageCase& packageCase = GetParam();
    const QByteArray package = packages->build(QString::fromLatin1(packageCase.package),
                                               QString::fromLatin1(packageCase.version), packageCase.signer);
    const auto failure = install(package);

    if (!packageCase.error) {
        EXPECT_EQ(failure, std::nullopt) << failure->description.toStdString();
        EXPECT_EQ(opened.urls, QList<QUrl>{QUrl::fromLocalFile(downloaded())});
    } else {
        ASSERT_TRUE(failure && failure->error);
        EXPECT_EQ(failure->error->kind, *packageCase.error);
        EXPECT_TRUE(failure->description.contains(QLatin1String(packageCase.says))) << failure->description.toStdString();
        EXPECT_TRUE(opened.urls.isEmpty());
        // Nothing unverified stays where a double-click installs it.
        EXPECT_EQ(downloadFolderEntries(), QStringList());
    }
    if (!packageCase.error) {
        EXPECT_EQ(TemporaryUserFolders::readFile(downloaded()), package);
        EXPECT_EQ(downloadFolderEntries(), QStringList{QLatin1String(packageFileName)});
    }
    EXPECT_EQ(temporaryEntries(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Table, PackageInstall,
    testing::Values(PackageCase{"signed_tavro", "tavro", "1.2.1", Signer::trusted, {}},
                    PackageCase{"another_package", "tavro-tools", "1.2.1", Signer::trusted,
                                UpdateError::Case::invalidApplication},
                    PackageCase{"older_version", "tavro", "1.2.0", Signer::trusted, UpdateError::Case::invalidApplication},
                    PackageCase{"unsigned", "tavro", "1.2.1", Signer::unsigned_, UpdateError::Case::commandFailed,
                                "Origin Signature check failed"},
                    PackageCase{"signed_by_another_key", "tavro", "1.2.1", Signer::other,
                                UpdateError::Case::commandFailed, "Origin"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateServiceTest, AByteChangedAfterSigningFailsTheDigestAndTheFileIsRemoved)
{
    const QByteArray signedPackage = packages->build(QStringLiteral("tavro"), QStringLiteral("1.2.1"), Signer::trusted);
    QByteArray changed = signedPackage;
    changed[changed.size() / 2] = static_cast<char>(changed[changed.size() / 2] ^ 0x01);
    packageOf = [signedPackage](const QByteArray&) { return signedPackage; };

    const auto failure = install(changed);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->error, UpdateError::integrityCheckFailed());
    EXPECT_EQ(failure->description, QStringLiteral("The downloaded update failed its security check."));
    EXPECT_EQ(downloadFolderEntries(), QStringList());
    EXPECT_EQ(temporaryEntries(), QStringList());
    EXPECT_TRUE(opened.urls.isEmpty());
}

TEST_F(UpdateServiceTest, AFileThatIsNoDebianPackageReportsThePackageToolsOwnWords)
{
    const auto failure = install("<html>Not a package</html>");
    ASSERT_TRUE(failure && failure->error);
    EXPECT_EQ(failure->error->kind, UpdateError::Case::commandFailed);
    EXPECT_TRUE(failure->description.startsWith(u"dpkg-deb"_s)) << failure->description.toStdString();
    EXPECT_EQ(downloadFolderEntries(), QStringList());
    EXPECT_EQ(temporaryEntries(), QStringList());
    EXPECT_TRUE(opened.urls.isEmpty());
}

TEST_F(UpdateServiceTest, ASecondDownloadOfTheSameVersionReplacesTheFirst)
{
    // What an earlier download left under the same name.
    ASSERT_TRUE(QDir().mkpath(UpdateService::downloadFolder("1.2.1")));
    QFile first(downloaded());
    ASSERT_TRUE(first.open(QIODevice::WriteOnly) && first.write("an earlier download") > 0);
    first.close();
    const QByteArray second = packages->build(QStringLiteral("tavro"), QStringLiteral("1.2.1"), Signer::trusted);
    EXPECT_EQ(install(second), std::nullopt);
    EXPECT_EQ(TemporaryUserFolders::readFile(downloaded()), second);
    EXPECT_EQ(downloadFolderEntries(), QStringList{QLatin1String(packageFileName)});
}

struct BrokenDownloadCase {
    const char* name;
    Answer answer;
    qint64 maximumBytes;
    std::optional<UpdateError> error;
    std::optional<Source> source;
};

class BrokenDownload : public UpdateServiceTest, public testing::WithParamInterface<BrokenDownloadCase> {};

// No part of the file is left under its name or beside it.
TEST_P(BrokenDownload, LeavesNoFileBehind)
{
    const BrokenDownloadCase& brokenCase = GetParam();
    const QByteArray package = packages->build(QStringLiteral("tavro"), QStringLiteral("1.2.1"), Signer::trusted);
    packageOf = [package](const QByteArray&) { return package; };
    auto serviceSettings = settings();
    serviceSettings.maximumPackageBytes = brokenCase.maximumBytes;
    Answer answer = brokenCase.answer;
    if (answer.body.isNull())
        answer.body = package;

    server.answer(packagePath, answer);
    UpdateService service(serviceSettings);
    const auto offered = *UpdateRules::availableUpdate("1.2.0", decoded(manifest("1.2.1", package)));
    std::optional<std::optional<UpdateFailure>> result;
    service.downloadAndOpen(offered, [&](std::optional<UpdateFailure> failure) { result = std::move(failure); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 30000));

    ASSERT_TRUE(*result);
    EXPECT_EQ((*result)->error, brokenCase.error);
    EXPECT_EQ((*result)->source, brokenCase.source.value_or(Source::update));
    EXPECT_EQ(downloadFolderEntries(), QStringList());
    EXPECT_TRUE(opened.urls.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenDownload,
    testing::Values(BrokenDownloadCase{"not_found", Answer{404, "gone", {}, {}}, 512LL << 20, UpdateError::invalidFeed(), {}},
                    BrokenDownloadCase{"connection_broken", Answer{200, {}, {}, 100}, 512LL << 20, {}, Source::network},
                    BrokenDownloadCase{"past_the_size_bound", Answer{200, {}, {}, {}}, 200,
                                       UpdateError::integrityCheckFailed(), {}}),
    [](const auto& info) { return std::string(info.param.name); });

// While TAVRO's main thread is busy (here: held until the host has sent far
// more than the network may read ahead, or for some seconds), the network
// thread takes in no more of a huge package than its read-ahead.
TEST_F(UpdateServiceTest, AHugePackageTakesNoMoreMemoryThanTheReadAhead)
{
    constexpr qint64 mebibyte = 1024 * 1024;
    ThreadedHttpsServer host(*authority, packagePath, Answer{200, {}, {}, {}, 400 * mebibyte});
    auto document = manifest("1.2.1", "package");
    for (auto& [system, package] : document["platforms"].items())
        package["url"] = host.address(packagePath).toStdString();
    auto serviceSettings = settings();
    serviceSettings.maximumPackageBytes = 32 * mebibyte;
    UpdateService service(serviceSettings);
    const auto offered = *UpdateRules::availableUpdate("1.2.0", decoded(document));

    resetPeakResidentBytes();
    const qint64 before = peakResidentBytes();
    std::optional<std::optional<UpdateFailure>> result;
    service.downloadAndOpen(offered, [&](std::optional<UpdateFailure> failure) { result = std::move(failure); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.fillerBytesSent() > 0; }, 20000));
    const QDeadlineTimer busy(4000);
    while (host.fillerBytesSent() < 200 * mebibyte && !busy.hasExpired())
        QThread::msleep(20);
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 60000));

    ASSERT_TRUE(*result);
    EXPECT_EQ((*result)->error, UpdateError::integrityCheckFailed());
    EXPECT_LT(peakResidentBytes() - before, 64 * mebibyte);
    EXPECT_EQ(downloadFolderEntries(), QStringList());
}

TEST_F(UpdateServiceTest, ADesktopThatCannotOpenThePackageIsTold)
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    const auto failure =
        install(packages->build(QStringLiteral("tavro"), QStringLiteral("1.2.1"), Signer::trusted));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->description, QStringLiteral("The system could not open the verified TAVRO installer."));
}

} // namespace
