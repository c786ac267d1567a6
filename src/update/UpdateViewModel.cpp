#include "update/UpdateViewModel.h"

#include "update/UpdateService.h"

UpdateViewModel::UpdateViewModel(AvailableUpdate update, UpdateService& service, QObject* parent)
    : QObject(parent)
    , update_(std::move(update))
    , service_(service)
{
}

QString UpdateViewModel::installedVersion() const
{
    return QString::fromStdString(update_.installedVersion);
}

QString UpdateViewModel::offeredVersion() const
{
    return QString::fromStdString(update_.manifest.version);
}

QStringList UpdateViewModel::releaseNotes() const
{
    QStringList notes;
    for (const auto& note : update_.manifest.releaseNotes)
        notes.append(QString::fromStdString(note));
    return notes;
}

void UpdateViewModel::install()
{
    if (isInstalling_)
        return;
    setInstalling(true);
    setStatus(QString::fromLatin1(workingStatus));
    service_.downloadAndOpen(update_, [this](const std::optional<UpdateFailure>& failure) {
        if (failure) {
            setStatus(failure->description);
            setInstalling(false);
            return;
        }
        // Stays installing: TAVRO is on its way out.
        setStatus(QString::fromLatin1(readyStatus));
        emit quitRequested();
    });
}

void UpdateViewModel::setInstalling(bool installing)
{
    if (isInstalling_ == installing)
        return;
    isInstalling_ = installing;
    emit isInstallingChanged();
}

void UpdateViewModel::setStatus(const QString& status)
{
    if (status_ == status)
        return;
    status_ = status;
    emit statusChanged();
}
