#include "TestUpdateFeed.h"

#include <QCryptographicHash>

TestUpdateFeed::TestUpdateFeed(const TestCertificateAuthority& authority, const TestDebianPackages& packages)
    : server(authority)
    , authority_(authority)
    , packages_(packages)
{
}

UpdateServiceSettings TestUpdateFeed::settings(const QString& feedAddress) const
{
    UpdateServiceSettings settings;
    settings.information = ApplicationInformation::fromJson(
        nlohmann::json{{"version", "1.2.0"}, {"TAVROUpdateFeedURL", feedAddress.toStdString()}}.dump());
    settings.policiesFolder = packages_.policiesFolder();
    settings.keyringsFolder = packages_.keyringsFolder();
    settings.certificateAuthorities = {authority_.authority()};
    return settings;
}

nlohmann::json TestUpdateFeed::manifest(const std::string& version, const QByteArray& package) const
{
    const nlohmann::json platform{
        {"url", server.address(packagePath).toStdString()},
        {"sha256", QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex().toStdString()},
        {"fileName", packageFileName}};
    return {{"schemaVersion", 1},
            {"version", version},
            {"publishedAt", "2026-06-01T09:00:00Z"},
            {"releaseNotes", {"Chords strum in both directions.", "A new Dorian scale."}},
            {"platforms", {{"windows", platform}, {"macos", platform}, {"linux", platform}}}};
}

void TestUpdateFeed::serveManifest(const nlohmann::json& manifest)
{
    server.answer(feedPath, LoopbackHttpsServer::Answer{200, QByteArray::fromStdString(manifest.dump()), {}, {}});
}

void TestUpdateFeed::servePackage(const QByteArray& package)
{
    server.answer(packagePath, LoopbackHttpsServer::Answer{200, package, {}, {}});
}
