#pragma once

#include "storage/TAVROPreset.h"

#include <QAbstractListModel>

#include <string>
#include <vector>

// The presets as the preset menu lists them, in list order; the one the
// player changed since choosing it is marked in its display name.
class PresetListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { IdRole = Qt::UserRole + 1, NameRole, IsBuiltInRole, DisplayNameRole };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    const std::vector<TAVROPreset>& presets() const { return presets_; }
    void setPresets(std::vector<TAVROPreset> presets);
    // Empty when none is changed.
    void setEditedPresetID(const std::string& id);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void presetChanged(const std::string& id);

    std::vector<TAVROPreset> presets_;
    std::string editedPresetID_;
};
