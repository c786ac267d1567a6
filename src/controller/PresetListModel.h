#pragma once

#include "storage/TAVROPreset.h"

#include <QAbstractListModel>

#include <vector>

// The presets as the preset menu lists them, in list order.
class PresetListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { IdRole = Qt::UserRole + 1, NameRole, IsBuiltInRole };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    const std::vector<TAVROPreset>& presets() const { return presets_; }
    void setPresets(std::vector<TAVROPreset> presets);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<TAVROPreset> presets_;
};
