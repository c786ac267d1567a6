#pragma once

#include "midi/MidiOutputManager.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

// The entries of the MIDI Output menu, as roles "text" and "value": the
// virtual source first (value 0), then every destination of the manager by
// its name and id, and last a chosen destination whose port went away,
// marked as not available, so that the menu never claims the notes go
// elsewhere. It follows the manager entry by entry, so a view keeps its
// place and sees its count change whenever an entry takes another's place.
class DestinationListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MidiOutputManager* manager READ manager WRITE setManager NOTIFY managerChanged)

public:
    enum Role { TextRole = Qt::UserRole + 1, ValueRole };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    MidiOutputManager* manager() const { return manager_; }
    // Null lists nothing; the manager may go away before the model.
    void setManager(MidiOutputManager* manager);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void managerChanged();

private:
    struct Entry {
        QString text;
        quint32 value = 0;
        // A destination that is there and the one that went away are
        // different entries, even under one id: one leaves, the other comes.
        bool isAvailable = true;

        bool isSameEntry(const Entry& other) const
        {
            return value == other.value && isAvailable == other.isAvailable;
        }
    };

    std::vector<Entry> wantedEntries() const;
    void update();
    void removeEntriesOutOfPlace(const std::vector<Entry>& wanted);
    void insertMissingEntries(const std::vector<Entry>& wanted);
    void renameEntries(const std::vector<Entry>& wanted);

    QPointer<MidiOutputManager> manager_;
    std::vector<Entry> entries_;
};
