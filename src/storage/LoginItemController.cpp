#include "storage/LoginItemController.h"

#include "storage/ApplicationId.h"
#include "storage/AppPreferences.h"
#include "storage/AtomicFile.h"
#include "storage/AutostartEntry.h"
#include "storage/PreferenceKeys.h"
#include "storage/StorageLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace {

bool startsThisExecutable(const QString& program)
{
    // A bare name is looked up on the PATH, as the desktop does.
    const QString path = program.contains(u'/') ? program : QStandardPaths::findExecutable(program);
    const QString target = QFileInfo(path).canonicalFilePath();
    return !target.isEmpty() && target == QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
}

} // namespace

QString LoginItemController::entryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/autostart/"_s + applicationId
        + u".desktop"_s;
}

LoginItemStatus LoginItemController::status()
{
    QFile file(entryPath());
    if (!file.exists())
        return LoginItemStatus::notRegistered;
    const AutostartEntry entry = AutostartEntry::parse(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    if (entry.isSwitchedOff)
        return LoginItemStatus::requiresApproval;
    return startsThisExecutable(entry.program) ? LoginItemStatus::enabled : LoginItemStatus::notFound;
}

std::optional<LoginItemError> LoginItemController::registerApplication()
{
    const QString folder = QFileInfo(entryPath()).absolutePath();
    if (!QDir().mkpath(folder)) {
        return LoginItemError{LoginItemError::Code::cannotRegister,
                              u"Cannot create the folder "_s + QDir::toNativeSeparators(folder) + u'.'};
    }
    if (const auto message
        = AtomicFile::write(entryPath(), AutostartEntry::text(QCoreApplication::applicationFilePath())))
        return LoginItemError{LoginItemError::Code::cannotRegister, *message};
    return std::nullopt;
}

std::optional<LoginItemError> LoginItemController::unregisterApplication()
{
    QFile entry(entryPath());
    if (!entry.remove())
        return LoginItemError{LoginItemError::Code::cannotUnregister, entry.errorString()};
    return std::nullopt;
}

bool LoginItemController::setEnabled(PreferenceStore& store, bool enabled)
{
    const LoginItemStatus current = status();
    std::optional<LoginItemError> error;
    if (enabled && current != LoginItemStatus::enabled)
        error = registerApplication();
    else if (!enabled && current != LoginItemStatus::notRegistered)
        error = unregisterApplication();

    if (error) {
        // The switch shows the real state; the reason is for the log.
        qCWarning(lcStorage).noquote() << (enabled ? "Could not add" : "Could not remove") << "the autostart entry"
                                       << QDir::toNativeSeparators(entryPath()) << ":" << error->message;
        store.setBool(PreferenceKeys::launchAtLogin.name, status() == LoginItemStatus::enabled);
        return false;
    }
    store.setBool(PreferenceKeys::launchAtLogin.name, enabled);
    if (enabled)
        store.setString(PreferenceKeys::lastMinimizedBootID.name, AppPreferences::currentBootIdentifier());
    return true;
}
