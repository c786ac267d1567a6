#include "controller/PresetListModel.h"

void PresetListModel::setPresets(std::vector<TAVROPreset> presets)
{
    beginResetModel();
    presets_ = std::move(presets);
    endResetModel();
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
    default:
        return {};
    }
}

QHash<int, QByteArray> PresetListModel::roleNames() const
{
    return {{IdRole, "presetId"}, {NameRole, "name"}, {IsBuiltInRole, "isBuiltIn"}};
}
