#include "window/DestinationListModel.h"

#include <algorithm>
#include <iterator>

void DestinationListModel::setManager(MidiOutputManager* manager)
{
    if (manager == manager_)
        return;
    if (manager_)
        disconnect(manager_, nullptr, this, nullptr);
    manager_ = manager;
    if (manager) {
        connect(manager, &MidiOutputManager::destinationsChanged, this, &DestinationListModel::update);
        connect(manager, &MidiOutputManager::selectedDestinationIDChanged, this, &DestinationListModel::update);
        connect(manager, &MidiOutputManager::isSelectedDestinationAvailableChanged, this,
                &DestinationListModel::update);
        connect(manager, &QObject::destroyed, this, [this] {
            update();
            emit managerChanged();
        });
    }
    update();
    emit managerChanged();
}

int DestinationListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant DestinationListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto& entry = entries_[static_cast<std::size_t>(index.row())];
    if (role == ValueRole)
        return entry.value;
    if (role == TextRole || role == Qt::DisplayRole)
        return entry.text;
    return {};
}

QHash<int, QByteArray> DestinationListModel::roleNames() const
{
    return {{TextRole, "text"}, {ValueRole, "value"}};
}

std::vector<DestinationListModel::Entry> DestinationListModel::wantedEntries() const
{
    if (!manager_)
        return {};
    std::vector<Entry> entries{{tr("TAVRO Out (virtual)"), 0}};
    for (const auto& destination : manager_->destinations())
        entries.push_back({destination.name, destination.id});
    if (!manager_->isSelectedDestinationAvailable()) {
        entries.push_back({manager_->selectedDestinationName() + tr(" (not available)"),
                           manager_->selectedDestinationID(), false});
    }
    return entries;
}

// Entries that stay keep their rows, so only what changed reaches a view.
void DestinationListModel::update()
{
    const auto wanted = wantedEntries();
    removeEntriesOutOfPlace(wanted);
    insertMissingEntries(wanted);
    renameEntries(wanted);
}

// Removes the entries that are gone and those that would have to move, so
// that the ones left stand in the order they take in `wanted`.
void DestinationListModel::removeEntriesOutOfPlace(const std::vector<Entry>& wanted)
{
    std::vector<bool> keeps(entries_.size());
    std::ptrdiff_t lastKeptPlace = -1;
    for (std::size_t row = 0; row < entries_.size(); ++row) {
        const auto place = std::ranges::find_if(wanted, [&](const Entry& entry) {
            return entry.isSameEntry(entries_[row]);
        }) - wanted.begin();
        keeps[row] = place < std::ssize(wanted) && place > lastKeptPlace;
        if (keeps[row])
            lastKeptPlace = place;
    }
    // From the end, a run of rows at a time, so the rows before keep their
    // numbers.
    for (auto last = std::ssize(entries_) - 1; last >= 0; --last) {
        if (keeps[static_cast<std::size_t>(last)])
            continue;
        auto first = last;
        while (first > 0 && !keeps[static_cast<std::size_t>(first - 1)])
            --first;
        beginRemoveRows({}, static_cast<int>(first), static_cast<int>(last));
        entries_.erase(entries_.begin() + first, entries_.begin() + last + 1);
        endRemoveRows();
        last = first;
    }
}

// The entries left are in `wanted`'s order; the others go in between, a run
// of rows at a time.
void DestinationListModel::insertMissingEntries(const std::vector<Entry>& wanted)
{
    std::size_t row = 0;
    for (std::size_t next = 0; next < wanted.size();) {
        if (row < entries_.size() && entries_[row].isSameEntry(wanted[next])) {
            ++row;
            ++next;
            continue;
        }
        auto end = next + 1;
        while (end < wanted.size() && !(row < entries_.size() && entries_[row].isSameEntry(wanted[end])))
            ++end;
        const auto count = static_cast<int>(end - next);
        beginInsertRows({}, static_cast<int>(row), static_cast<int>(row) + count - 1);
        entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(row), wanted.begin() + next,
                        wanted.begin() + end);
        endInsertRows();
        row += end - next;
        next = end;
    }
}

// A destination can change its name under its id.
void DestinationListModel::renameEntries(const std::vector<Entry>& wanted)
{
    for (std::size_t row = 0; row < entries_.size(); ++row) {
        if (entries_[row].text == wanted[row].text)
            continue;
        entries_[row].text = wanted[row].text;
        const auto changed = index(static_cast<int>(row));
        emit dataChanged(changed, changed, {Qt::DisplayRole, TextRole});
    }
}
