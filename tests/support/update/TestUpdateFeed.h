#pragma once

#include "LoopbackHttpsServer.h"
#include "TestCertificateAuthority.h"
#include "TestDebianPackages.h"
#include "update/UpdateServiceSettings.h"

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QString>

#include <string>

// The update feed of a TAVRO 1.2.0 on a loopback HTTPS server: manifests
// whose every package is the one Debian package served beside them, and the
// settings of a service that trusts only the test authority and the test
// signing key.
class TestUpdateFeed {
public:
    inline static const QString feedPath = QStringLiteral("/tavro/updates/latest.json");
    inline static const QString packagePath = QStringLiteral("/tavro/updates/tavro_1.2.1_all.deb");
    inline static const char packageFileName[] = "tavro_1.2.1_all.deb";

    // Both must outlive the feed.
    TestUpdateFeed(const TestCertificateAuthority& authority, const TestDebianPackages& packages);

    UpdateServiceSettings settings(const QString& feedAddress) const;
    UpdateServiceSettings settings() const { return settings(server.address(feedPath)); }
    // A manifest of that version whose packages carry the digest of `package`.
    nlohmann::json manifest(const std::string& version, const QByteArray& package) const;
    void serveManifest(const nlohmann::json& manifest);
    void servePackage(const QByteArray& package);

    LoopbackHttpsServer server;

private:
    const TestCertificateAuthority& authority_;
    const TestDebianPackages& packages_;
};
