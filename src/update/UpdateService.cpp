#include "update/UpdateService.h"

#include "update/DebianPackageVerifier.h"
#include "update/FeedReply.h"
#include "update/PackageDownload.h"
#include "update/UpdateLog.h"
#include "update/UpdateRules.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFuture>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QtConcurrent>

#include <memory>

namespace {

using Source = UpdateFailure::Source;

const char manifestTooLarge[] = "The update manifest is too large.";

UpdateService::CheckResult offerFrom(const QByteArray& body, const std::string& installedVersion)
{
    auto decoded = UpdateManifest::decode(std::string_view(body.constData(), static_cast<std::size_t>(body.size())));
    if (const auto* error = std::get_if<ManifestDecodingError>(&decoded)) {
        if (!error->detail.empty())
            qCWarning(lcUpdate, "The update manifest is no JSON: %s", error->detail.c_str());
        return UpdateFailure::passedOn(Source::decoding, QString::fromStdString(error->description));
    }
    const auto& manifest = std::get<UpdateManifest>(decoded);
    if (auto error = UpdateRules::validate(manifest))
        return UpdateFailure::of(*error);
    return UpdateRules::availableUpdate(installedVersion, manifest);
}

// The file's SHA-256 digest as 64 lower-case hexadecimal digits.
std::variant<QString, UpdateFailure> digestOf(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return UpdateFailure::passedOn(Source::fileSystem, file.errorString());
    return QString::fromLatin1(hash.result().toHex());
}

std::optional<UpdateFailure> checkPackage(const QString& path, const AvailableUpdate& update,
                                          const UpdateServiceSettings& settings)
{
    const auto digest = digestOf(path);
    if (const auto* failure = std::get_if<UpdateFailure>(&digest))
        return *failure;
    if (std::get<QString>(digest).toStdString() != UpdateRules::normalizedHash(update.package.sha256)) {
        QFile::remove(path);
        return UpdateFailure::of(UpdateError::integrityCheckFailed());
    }
    // Only a verified package stays where a double-click would install it.
    auto failure = DebianPackageVerifier::verify(path, QString::fromStdString(update.manifest.version), settings);
    if (failure)
        QFile::remove(path);
    return failure;
}

} // namespace

UpdateService::UpdateService(UpdateServiceSettings settings, QObject* parent)
    : QObject(parent)
    , settings_(std::move(settings))
{
}

UpdateService::~UpdateService()
{
    qDeleteAll(findChildren<PackageDownload*>(Qt::FindDirectChildrenOnly));
}

QString UpdateService::installedVersion() const
{
    return QString::fromStdString(UpdateRules::installedVersion(settings_.information));
}

QString UpdateService::downloadFolder(const std::string& version)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/TAVRO/Updates/")
        + QString::fromStdString(version);
}

std::variant<QUrl, UpdateFailure> UpdateService::secureURL(const std::string& address) const
{
    if (!UpdateRules::isSecureAddress(address))
        return UpdateFailure::of(UpdateError::invalidFeed());
    return QUrl(QString::fromStdString(address), QUrl::StrictMode);
}

// One plain GET. Qt's default redirect policy follows redirects but never
// from https to http.
QNetworkReply* UpdateService::get(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(settings_.transferTimeoutMilliseconds);
    if (!settings_.certificateAuthorities.isEmpty()) {
        auto tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(settings_.certificateAuthorities);
        request.setSslConfiguration(tls);
    }
    return network_.get(request);
}

bool UpdateService::hasFeed() const
{
    return UpdateRules::feedAddress(settings_.information).has_value();
}

void UpdateService::check(std::function<void(CheckResult)> done)
{
    const auto fail = [this, done](const UpdateFailure& failure) {
        QMetaObject::invokeMethod(this, [done, failure] { done(failure); }, Qt::QueuedConnection);
    };
    const auto address = UpdateRules::feedAddress(settings_.information);
    if (!address)
        return fail(UpdateFailure::of(UpdateError::noFeed()));
    const auto url = secureURL(*address);
    if (const auto* failure = std::get_if<UpdateFailure>(&url))
        return fail(*failure);

    QNetworkReply* reply = get(std::get<QUrl>(url));
    // Taken as it arrives, so that the read-ahead stays bounded.
    auto body = std::make_shared<QByteArray>();
    auto isTooLarge = std::make_shared<bool>(false);
    FeedReply::limit(*reply, settings_.maximumManifestBytes, [isTooLarge] { *isTooLarge = true; });
    connect(reply, &QNetworkReply::readyRead, this, [reply, body] { body->append(reply->readAll()); });
    connect(reply, &QNetworkReply::finished, this, [this, reply, body, isTooLarge, done = std::move(done)] {
        reply->deleteLater();
        if (*isTooLarge)
            return done(UpdateFailure::of(UpdateError::invalidManifest(manifestTooLarge)));
        if (auto failure = FeedReply::failureOf(*reply))
            return done(*failure);
        body->append(reply->readAll());
        QtConcurrent::run(offerFrom, *body, UpdateRules::installedVersion(settings_.information)).then(this, done);
    });
}

void UpdateService::downloadAndOpen(const AvailableUpdate& update,
                                    std::function<void(std::optional<UpdateFailure>)> done)
{
    const auto finish = [this, done](const std::optional<UpdateFailure>& failure) {
        QMetaObject::invokeMethod(this, [done, failure] { done(failure); }, Qt::QueuedConnection);
    };
    const auto url = secureURL(update.package.url);
    if (const auto* failure = std::get_if<UpdateFailure>(&url))
        return finish(*failure);
    const QString folder = downloadFolder(update.manifest.version);
    if (!QDir().mkpath(folder))
        return finish(UpdateFailure::passedOn(Source::fileSystem,
                                              QCoreApplication::translate("UpdateService", "The folder %1 could not be created.").arg(folder)));
    const auto fileName = UpdateRules::safeFileName(update.package.fileName);
    if (const auto* error = std::get_if<UpdateError>(&fileName))
        return finish(UpdateFailure::of(*error));

    const QString destination = folder + u'/' + QString::fromStdString(std::get<std::string>(fileName));
    auto* download = new PackageDownload(get(std::get<QUrl>(url)), destination, settings_.maximumPackageBytes, this);
    connect(download, &PackageDownload::finished, this,
            [this, download, destination, update, done](const std::optional<UpdateFailure>& failure) {
                download->deleteLater();
                if (failure)
                    done(failure);
                else
                    verifyAndOpen(destination, update, done);
            });
}

void UpdateService::verifyAndOpen(const QString& destination, const AvailableUpdate& update,
                                  const std::function<void(std::optional<UpdateFailure>)>& done)
{
    QtConcurrent::run(checkPackage, destination, update, settings_)
        .then(this, [destination, done](const std::optional<UpdateFailure>& failure) {
            if (failure)
                return done(failure);
            if (!QDesktopServices::openUrl(QUrl::fromLocalFile(destination)))
                return done(UpdateFailure::of(
                    UpdateError::commandFailed("The system could not open the verified TAVRO installer.")));
            done(std::nullopt);
        });
}
