#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QTemporaryDir>

// A certificate authority made for one test run, and a server certificate
// it signed for 127.0.0.1 and localhost. Only a client told to trust this
// authority accepts the server.
class TestCertificateAuthority {
public:
    TestCertificateAuthority();

    const QSslCertificate& authority() const { return authority_; }
    const QSslCertificate& serverCertificate() const { return serverCertificate_; }
    const QSslKey& serverKey() const { return serverKey_; }

private:
    QTemporaryDir folder_;
    QSslCertificate authority_;
    QSslCertificate serverCertificate_;
    QSslKey serverKey_;
};
