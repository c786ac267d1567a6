#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// Small Debian packages built with dpkg-deb and signed with debsigs by keys
// made for one test run, with a debsig policy and keyring that accept the
// trusted key only.
class TestDebianPackages {
public:
    enum class Signer { trusted, other, unsigned_ };

    TestDebianPackages();
    // Ends the agent that gpg started for the keys.
    ~TestDebianPackages();
    TestDebianPackages(const TestDebianPackages&) = delete;
    TestDebianPackages& operator=(const TestDebianPackages&) = delete;

    QString policiesFolder() const { return folder_.path() + QStringLiteral("/policies"); }
    QString keyringsFolder() const { return folder_.path() + QStringLiteral("/keyrings"); }

    // A package whose control fields name it and its version.
    QByteArray build(const QString& package, const QString& version, Signer signer);

private:
    QString generateKey(const QString& user);
    void trust(const QString& keyId);

    QTemporaryDir folder_;
    QProcessEnvironment gpgEnvironment_;
    QString trustedKey_;
    QString otherKey_;
    int built_ = 0;
};
