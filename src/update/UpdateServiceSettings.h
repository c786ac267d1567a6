#pragma once

#include "update/ApplicationInformation.h"

#include <QList>
#include <QSslCertificate>
#include <QString>

// Where the update service looks and what it accepts. The defaults are those
// of an installed TAVRO; tests give their own feed, folders and authorities.
struct UpdateServiceSettings {
    ApplicationInformation information = ApplicationInformation::bundled();
    // The control field Package of a TAVRO package.
    QString expectedPackageName = QStringLiteral("tavro");
    QString packageTool = QStringLiteral("/usr/bin/dpkg-deb");
    QString signatureTool = QStringLiteral("/usr/bin/debsig-verify");
    // Empty: the system's debsig policies and keyrings.
    QString policiesFolder;
    QString keyringsFolder;
    // A package past this size is refused before it can fill the disk.
    qint64 maximumPackageBytes = 512LL * 1024 * 1024;
    // A manifest is a few kilobytes; a feed that sends more is refused
    // before it can fill the memory.
    qint64 maximumManifestBytes = 1024 * 1024;
    // A request that exchanges nothing for this long is given up, so that a
    // host that accepts and never answers does not leave a check hanging.
    int transferTimeoutMilliseconds = 30000;
    // Empty: the system's trusted certificate authorities.
    QList<QSslCertificate> certificateAuthorities;
};
