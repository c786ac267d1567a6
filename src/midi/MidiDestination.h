#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// One place MIDI can be sent to, as the destination picker shows it. The id
// is the entry's identity; 0 is never a destination but means "no choice":
// messages then leave through the virtual source.
struct MidiDestination {
    Q_GADGET
    Q_PROPERTY(quint32 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)

public:
    quint32 id = 0;
    QString name;

    bool operator==(const MidiDestination&) const = default;
};

using MidiDestinations = QList<MidiDestination>;
