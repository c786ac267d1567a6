#include "update/DebianPackageVerifier.h"

#include "update/ToolRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QUuid>

namespace {

QString newTemporaryFolder()
{
    return QDir::tempPath() + QStringLiteral("/marlune-update-")
        + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

// A single-line field of a control file; field names ignore case.
std::optional<QString> controlField(const QString& control, QStringView name)
{
    for (const QStringView line : QStringView(control).split(u'\n')) {
        const auto colon = line.indexOf(u':');
        if (colon > 0 && !line.front().isSpace() && line.left(colon).compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed().toString();
    }
    return std::nullopt;
}

std::optional<UpdateFailure> failureOf(const std::variant<QString, UpdateFailure>& run)
{
    if (const auto* failure = std::get_if<UpdateFailure>(&run))
        return *failure;
    return std::nullopt;
}

} // namespace

std::optional<UpdateFailure> DebianPackageVerifier::verify(const QString& package, const QString& expectedVersion,
                                                           const UpdateServiceSettings& settings)
{
    const QString folder = newTemporaryFolder();
    if (!QDir().mkpath(folder))
        return UpdateFailure::passedOn(UpdateFailure::Source::fileSystem,
                                       QCoreApplication::translate("UpdateService", "The folder %1 could not be created.").arg(folder));
    const auto cleanUp = qScopeGuard([&folder] { QDir(folder).removeRecursively(); });
    return verifyIn(folder, package, expectedVersion, settings);
}

std::optional<UpdateFailure> DebianPackageVerifier::verifyIn(const QString& folder, const QString& package,
                                                             const QString& expectedVersion,
                                                             const UpdateServiceSettings& settings)
{
    const QString controlFolder = folder + QStringLiteral("/DEBIAN");
    if (auto failure = failureOf(ToolRun::run(settings.packageTool, {QStringLiteral("--control"), package, controlFolder})))
        return failure;

    QFile controlFile(controlFolder + QStringLiteral("/control"));
    if (!controlFile.open(QIODevice::ReadOnly))
        return UpdateFailure::of(UpdateError::invalidApplication());
    const QString control = QString::fromUtf8(controlFile.readAll());
    if (controlField(control, u"Package") != settings.expectedPackageName
        || controlField(control, u"Version") != expectedVersion)
        return UpdateFailure::of(UpdateError::invalidApplication());

    QStringList arguments;
    if (!settings.policiesFolder.isEmpty())
        arguments << QStringLiteral("--policies-dir") << settings.policiesFolder;
    if (!settings.keyringsFolder.isEmpty())
        arguments << QStringLiteral("--keyrings-dir") << settings.keyringsFolder;
    return failureOf(ToolRun::run(settings.signatureTool, arguments << package));
}
