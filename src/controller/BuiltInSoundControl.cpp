#include "controller/BuiltInSoundControl.h"

#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <optional>

BuiltInSoundControl::BuiltInSoundControl(MidiOutputManager& midi, PreferenceStore& preferences, QObject* parent)
    : QObject(parent)
    , midi_(midi)
    , preferences_(preferences)
    , sound_(midi.builtInSound())
    , choice_(AppPreferences::loadSound(preferences))
{
    if (sound_ == nullptr)
        choice_.isOn = false;
    connect(&midi_, &MidiOutputManager::isVirtualSourceHeardChanged, this, &BuiltInSoundControl::updateNobodyListening);
    connect(&midi_, &MidiOutputManager::selectedDestinationIDChanged, this,
            &BuiltInSoundControl::updateNobodyListening);
    if (sound_ != nullptr) {
        sound_->setVolume(choice_.volume);
        applyInstrument();
        if (choice_.isOn)
            load();
    }
    updateNobodyListening();
}

QString BuiltInSoundControl::unavailableReason() const
{
    if (sound_ != nullptr)
        return {};
    return tr("Needs a JACK server");
}

void BuiltInSoundControl::setOn(bool on)
{
    if (sound_ == nullptr || on == choice_.isOn)
        return;
    choice_.isOn = on;
    if (on) {
        load();
    } else {
        sound_->switchOff();
        setProblem({});
    }
    save();
    emit isOnChanged();
    updateNobodyListening();
}

void BuiltInSoundControl::setVolume(double volume)
{
    volume = std::clamp(volume, 0.0, 1.0);
    if (volume == choice_.volume)
        return;
    choice_.volume = volume;
    if (sound_ != nullptr)
        sound_->setVolume(volume);
    save();
    emit volumeChanged();
}

QString BuiltInSoundControl::soundfontName() const
{
    return QFileInfo(choice_.soundfontPath).fileName();
}

void BuiltInSoundControl::setInstrument(int instrument)
{
    instrument = std::max(instrument, -1);
    if (instrument == this->instrument())
        return;
    choice_.instrument = instrument >= 0 ? std::optional(instrument) : std::nullopt;
    applyInstrument();
    save();
    emit instrumentChanged();
}

void BuiltInSoundControl::chooseSoundfont(const QString& pathOrUrl)
{
    const QUrl url(pathOrUrl);
    const QString path = url.isLocalFile() ? url.toLocalFile() : pathOrUrl;
    if (path.isEmpty() || sound_ == nullptr)
        return;
    choice_.soundfontPath = path;
    emit soundfontPathChanged();
    if (!choice_.isOn) {
        setOn(true);
        return;
    }
    load();
    save();
}

void BuiltInSoundControl::load()
{
    sound_->switchOn(choice_.soundfontPath.toStdString(),
                     [this](const BuiltInSound::Loaded& result) { loaded(result); });
}

void BuiltInSoundControl::loaded(const BuiltInSound::Loaded& result)
{
    setProblem(result.problem);
    if (!result.problem.isEmpty())
        return;
    QVariantList entries;
    for (const auto& instrument : result.instruments) {
        const QString name = QString::fromStdString(instrument.name);
        entries.append(QVariantMap{
            {QStringLiteral("text"), instrument.bank == 0 ? name : QStringLiteral("%1: %2").arg(instrument.bank).arg(name)},
            {QStringLiteral("value"), instrument.bank * 128 + instrument.program}});
    }
    if (entries != instruments_) {
        instruments_ = std::move(entries);
        emit instrumentsChanged();
    }
}

void BuiltInSoundControl::applyInstrument()
{
    if (sound_ == nullptr)
        return;
    if (choice_.instrument)
        sound_->selectInstrument(*choice_.instrument / 128, *choice_.instrument % 128);
    else
        sound_->followProgramChanges();
}

void BuiltInSoundControl::save()
{
    AppPreferences::saveSound(preferences_, choice_);
}

void BuiltInSoundControl::setProblem(const QString& problem)
{
    if (problem == problem_)
        return;
    problem_ = problem;
    emit problemChanged();
}

void BuiltInSoundControl::updateNobodyListening()
{
    const bool nobody = sound_ != nullptr && !choice_.isOn && midi_.selectedDestinationID() == 0 &&
                        !midi_.isVirtualSourceHeard();
    if (nobody == isNobodyListening_)
        return;
    isNobodyListening_ = nobody;
    emit isNobodyListeningChanged();
}
