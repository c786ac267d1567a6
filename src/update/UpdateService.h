#pragma once

#include "update/AvailableUpdate.h"
#include "update/UpdateFailure.h"
#include "update/UpdateServiceSettings.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <variant>

// Fetches the update feed and decides whether an update is offered; on
// request downloads the offered Debian package, checks it against the
// manifest's SHA-256 digest, its control data and its debsig signature, and
// hands it to the desktop to open; a package that fails a check is removed.
// Every reply is bounded in size and in time. Keeps nothing between calls: the files of
// an operation live in their own folders. The network runs on Qt's own
// thread and the files and tools on the thread pool; results come back on
// the thread that asked, never after the service is gone.
class UpdateService : public QObject {
    Q_OBJECT

public:
    // Nothing: no update for this installation.
    using CheckResult = std::variant<std::optional<AvailableUpdate>, UpdateFailure>;

    explicit UpdateService(UpdateServiceSettings settings = {}, QObject* parent = nullptr);
    // A download still running ends here, before the network it runs on.
    ~UpdateService() override;

    QString installedVersion() const;
    // False for a build given no feed address: its checks ask nothing of
    // any host and fail with UpdateError::noFeed.
    bool hasFeed() const;
    void check(std::function<void(CheckResult)> done);
    // Nothing on success: the desktop has the verified package.
    void downloadAndOpen(const AvailableUpdate& update, std::function<void(std::optional<UpdateFailure>)> done);

    // "TAVRO/Updates/<version>" in the user's data folder.
    static QString downloadFolder(const std::string& version);

private:
    std::variant<QUrl, UpdateFailure> secureURL(const std::string& address) const;
    QNetworkReply* get(const QUrl& url);
    void verifyAndOpen(const QString& destination, const AvailableUpdate& update,
                       const std::function<void(std::optional<UpdateFailure>)>& done);

    UpdateServiceSettings settings_;
    QNetworkAccessManager network_;
};
