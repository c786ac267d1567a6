#pragma once

#include "midi/MidiOutputManager.h"
#include "storage/AppPreferences.h"

#include <QObject>
#include <QString>
#include <QVariantList>

class PreferenceStore;

// The built-in sound as the window shows it: the switch, the soundfont and
// its instruments, the volume, and what keeps it from playing. The choices
// are remembered. While nobody listens to "TAVRO Out", no destination is
// chosen and the sound is off, it says so and offers the sound. Lives on
// the main thread.
class BuiltInSoundControl : public QObject {
    Q_OBJECT
    // False where the MIDI system carries no audio (the ALSA sequencer, or
    // none): the switch is disabled, and unavailableReason says why.
    Q_PROPERTY(bool isAvailable READ isAvailable CONSTANT)
    Q_PROPERTY(QString unavailableReason READ unavailableReason CONSTANT)
    Q_PROPERTY(bool isOn READ isOn WRITE setOn NOTIFY isOnChanged)
    Q_PROPERTY(double volume READ volume WRITE setVolume NOTIFY volumeChanged)
    Q_PROPERTY(QString soundfontPath READ soundfontPath NOTIFY soundfontPathChanged)
    Q_PROPERTY(QString soundfontName READ soundfontName NOTIFY soundfontPathChanged)
    // {text, value} entries: the soundfont's presets, value bank × 128 +
    // program.
    Q_PROPERTY(QVariantList instruments READ instruments NOTIFY instrumentsChanged)
    // -1 while none is chosen: each channel plays what its program changes
    // choose. Set to -1, it gives the chosen instrument up.
    Q_PROPERTY(int instrument READ instrument WRITE setInstrument NOTIFY instrumentChanged)
    // Why the soundfont does not play; empty while it does.
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged)
    Q_PROPERTY(bool isNobodyListening READ isNobodyListening NOTIFY isNobodyListeningChanged)

public:
    BuiltInSoundControl(MidiOutputManager& midi, PreferenceStore& preferences, QObject* parent = nullptr);

    bool isAvailable() const { return sound_ != nullptr; }
    QString unavailableReason() const;
    bool isOn() const { return choice_.isOn; }
    void setOn(bool on);
    double volume() const { return choice_.volume; }
    void setVolume(double volume);
    const QString& soundfontPath() const { return choice_.soundfontPath; }
    QString soundfontName() const;
    const QVariantList& instruments() const { return instruments_; }
    int instrument() const { return choice_.instrument.value_or(-1); }
    void setInstrument(int instrument);
    const QString& problem() const { return problem_; }
    bool isNobodyListening() const { return isNobodyListening_; }

    // Plays this soundfont from now on (and switches the sound on); a local
    // file's path or URL.
    Q_INVOKABLE void chooseSoundfont(const QString& pathOrUrl);

signals:
    void isOnChanged();
    void volumeChanged();
    void soundfontPathChanged();
    void instrumentsChanged();
    void instrumentChanged();
    void problemChanged();
    void isNobodyListeningChanged();

private:
    void load();
    void loaded(const BuiltInSound::Loaded& result);
    void applyInstrument();
    void save();
    void setProblem(const QString& problem);
    void updateNobodyListening();

    MidiOutputManager& midi_;
    PreferenceStore& preferences_;
    BuiltInSound* sound_;
    AppPreferences::Sound choice_;
    QVariantList instruments_;
    QString problem_;
    bool isNobodyListening_ = false;
};
