#include "TestCertificateAuthority.h"

#include "TestTool.h"

#include <QFile>

#include <stdexcept>

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

} // namespace

TestCertificateAuthority::TestCertificateAuthority()
{
    const QString at = folder_.path() + u'/';
    const QStringList curve{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    TestTool::run(QStringLiteral("openssl"),
                  QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + curve
                      + QStringList{QStringLiteral("-keyout"), at + "ca.key", QStringLiteral("-out"), at + "ca.pem",
                                    QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                                    QStringLiteral("/CN=TAVRO Test Authority"), QStringLiteral("-addext"),
                                    QStringLiteral("basicConstraints=critical,CA:TRUE"), QStringLiteral("-addext"),
                                    QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")});
    TestTool::run(QStringLiteral("openssl"),
                  QStringList{QStringLiteral("req")} + curve
                      + QStringList{QStringLiteral("-keyout"), at + "server.key", QStringLiteral("-out"),
                                    at + "server.csr", QStringLiteral("-subj"), QStringLiteral("/CN=localhost")});
    QFile extensions(at + "server.ext");
    if (!extensions.open(QIODevice::WriteOnly)
        || extensions.write("subjectAltName=DNS:localhost,IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"
                            "extendedKeyUsage=serverAuth\n")
               < 0)
        throw std::runtime_error("cannot write the certificate extensions");
    extensions.close();
    TestTool::run(QStringLiteral("openssl"),
                  {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), at + "server.csr",
                   QStringLiteral("-CA"), at + "ca.pem", QStringLiteral("-CAkey"), at + "ca.key",
                   QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), at + "server.pem",
                   QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"), at + "server.ext"});

    authority_ = QSslCertificate(contents(at + "ca.pem"));
    serverCertificate_ = QSslCertificate(contents(at + "server.pem"));
    serverKey_ = QSslKey(contents(at + "server.key"), QSsl::Ec);
    if (authority_.isNull() || serverCertificate_.isNull() || serverKey_.isNull())
        throw std::runtime_error("openssl made no usable certificates");
}
