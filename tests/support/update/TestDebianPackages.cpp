#include "TestDebianPackages.h"

#include "TestTool.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace {

void write(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QByteArray read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

} // namespace

TestDebianPackages::TestDebianPackages()
{
    const QString home = folder_.path() + QStringLiteral("/gnupg");
    QDir().mkpath(home);
    QFile::setPermissions(home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // debsigs signs with SHA-1 unless told otherwise, and debsig-verify
    // refuses SHA-1 signatures.
    write(home + QStringLiteral("/gpg.conf"), "digest-algo SHA256\n");
    gpgEnvironment_ = QProcessEnvironment::systemEnvironment();
    gpgEnvironment_.insert(QStringLiteral("GNUPGHOME"), home);

    trustedKey_ = generateKey(QStringLiteral("TAVRO Test <test@tavro.invalid>"));
    otherKey_ = generateKey(QStringLiteral("Someone Else <else@tavro.invalid>"));
    trust(trustedKey_);
}

TestDebianPackages::~TestDebianPackages()
{
    try {
        TestTool::run(QStringLiteral("gpgconf"), {QStringLiteral("--kill"), QStringLiteral("all")}, gpgEnvironment_);
    } catch (const std::runtime_error&) {
        // Nothing was left running.
    }
}

QString TestDebianPackages::generateKey(const QString& user)
{
    TestTool::run(QStringLiteral("gpg"),
                  {QStringLiteral("--batch"), QStringLiteral("--passphrase"), QString(), QStringLiteral("--quick-gen-key"),
                   user, QStringLiteral("ed25519"), QStringLiteral("sign"), QStringLiteral("never")},
                  gpgEnvironment_);
    const QByteArray listing = TestTool::run(
        QStringLiteral("gpg"), {QStringLiteral("--with-colons"), QStringLiteral("--list-keys"), user}, gpgEnvironment_);
    // "pub:u:255:22:<long key id>:..."
    for (const QByteArray& line : listing.split('\n')) {
        if (line.startsWith("pub:"))
            return QString::fromLatin1(line.split(':').value(4));
    }
    throw std::runtime_error("gpg listed no key for " + user.toStdString());
}

void TestDebianPackages::trust(const QString& keyId)
{
    write(keyringsFolder() + u'/' + keyId + QStringLiteral("/pubring.gpg"),
          TestTool::run(QStringLiteral("gpg"), {QStringLiteral("--export"), keyId}, gpgEnvironment_));
    const QByteArray id = keyId.toLatin1();
    write(policiesFolder() + u'/' + keyId + QStringLiteral("/tavro.pol"),
          "<?xml version=\"1.0\"?>\n"
          "<!DOCTYPE Policy SYSTEM \"https://www.debian.org/debsig/1.0/policy.dtd\">\n"
          "<Policy xmlns=\"https://www.debian.org/debsig/1.0/\">\n"
          "  <Origin Name=\"TAVRO\" id=\"" + id + "\" Description=\"TAVRO test releases\"/>\n"
          "  <Selection><Required Type=\"origin\" File=\"pubring.gpg\" id=\"" + id + "\"/></Selection>\n"
          "  <Verification MinOptional=\"0\">\n"
          "    <Required Type=\"origin\" File=\"pubring.gpg\" id=\"" + id + "\"/>\n"
          "  </Verification>\n"
          "</Policy>\n");
}

QByteArray TestDebianPackages::build(const QString& package, const QString& version, Signer signer)
{
    const QString root = folder_.path() + QStringLiteral("/build-%1").arg(++built_);
    write(root + QStringLiteral("/tree/DEBIAN/control"),
          "Package: " + package.toUtf8() + "\nVersion: " + version.toUtf8()
              + "\nArchitecture: all\nMaintainer: TAVRO Tests <test@tavro.invalid>\nDescription: a test package\n");
    write(root + QStringLiteral("/tree/usr/share/doc/") + package + QStringLiteral("/README"), "test\n");
    const QString deb = root + QStringLiteral("/package.deb");
    TestTool::run(QStringLiteral("dpkg-deb"),
                  {QStringLiteral("--root-owner-group"), QStringLiteral("--build"), root + QStringLiteral("/tree"), deb});
    if (signer != Signer::unsigned_) {
        TestTool::run(QStringLiteral("debsigs"),
                      {QStringLiteral("--sign=origin"), QStringLiteral("-k"),
                       signer == Signer::trusted ? trustedKey_ : otherKey_, deb},
                      gpgEnvironment_);
    }
    return read(deb);
}
