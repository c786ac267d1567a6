#include "controller/PresetListModel.h"

#include <utility>

void PresetListModel::setPresets(std::vector<TAVROPreset> presets)
{
    beginResetModel();
    presets_ = std::move(presets);
    endResetModel();
}

void PresetListModel::setEditedPresetID(const std::string& id)
{
    if (id == editedPresetID_)
        return;
    const std::string previous = std::exchange(editedPresetID_, id);
    presetChanged(previous);
    presetChanged(editedPresetID_);
}

void PresetListModel::presetChanged(const std::string& id)
{
    for (std::size_t row = 0; row < presets_.size(); ++row) {
        if (presets_[row].id == id) {
            const QModelIndex changed = index(static_cast<int>(row));
            emit dataChanged(changed, changed, {DisplayNameRole});
        }
    }
}

int PresetListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(presets_.size());
}

QVariant PresetListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto& preset = presets_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case IdRole:
        return QString::fromStdString(preset.id);
    case Qt::DisplayRole:
    case NameRole:
        return QString::fromStdString(preset.name);
    case IsBuiltInRole:
        return preset.isBuiltIn;
    case DisplayNameRole:
        if (!editedPresetID_.empty() && preset.id == editedPresetID_)
            return tr("%1 \u2014 edited").arg(QString::fromStdString(preset.name));
        return QString::fromStdString(preset.name);
    default:
        return {};
    }
}

QHash<int, QByteArray> PresetListModel::roleNames() const
{
    return {{IdRole, "presetId"}, {NameRole, "name"}, {IsBuiltInRole, "isBuiltIn"}, {DisplayNameRole, "displayName"}};
}
