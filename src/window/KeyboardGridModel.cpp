#include "window/KeyboardGridModel.h"

#include "controller/KeyboardHighlightResolver.h"
#include "engine/KeyboardLayout.h"
#include "engine/MidiNoteEngine.h"
#include "engine/PhysicalKeyMapper.h"
#include "engine/ScaleEngine.h"
#include "input/SystemKeyboardMap.h"

#include <algorithm>
#include <array>

KeyboardGridModel::KeyboardGridModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int KeyboardGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(keys_.size());
}

QVariant KeyboardGridModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Key& key = keys_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case LabelRole:
        return key.label;
    case KeyRole:
        return QString::fromStdString(key.key);
    case NoteRole:
        return key.note;
    case IsMelodyRole:
        return key.isMelody;
    case LineRole:
        return key.line;
    case ColumnRole:
        return key.column;
    case IndentRole:
        return rowIndent(key.line);
    case IsLitRole:
        return key.isLit;
    case IsPressedRole:
        return key.isPressed;
    default:
        return {};
    }
}

QHash<int, QByteArray> KeyboardGridModel::roleNames() const
{
    return {
        {KeyRole, "key"},       {LabelRole, "label"},   {NoteRole, "note"},
        {IsMelodyRole, "isMelody"}, {LineRole, "line"},  {ColumnRole, "column"},
        {IndentRole, "indent"}, {IsLitRole, "isLit"},   {IsPressedRole, "isPressed"},
    };
}

void KeyboardGridModel::setState(const ClavioState& state)
{
    if (hasState_ && state == state_)
        return;
    hasState_ = true;
    state_ = state;
    rebuild();
}

void KeyboardGridModel::setKeyboardMap(const SystemKeyboardMap* map)
{
    if (keyboardMap_)
        disconnect(keyboardMap_, nullptr, this, nullptr);
    keyboardMap_ = map;
    if (map)
        connect(map, &SystemKeyboardMap::changed, this, &KeyboardGridModel::rebuild);
    if (hasState_)
        rebuild();
}

void KeyboardGridModel::setLights(const KeySet& pressed, const KeySet& lit)
{
    pressed_ = pressed;
    lit_ = lit;
    for (std::size_t row = 0; row < keys_.size(); ++row) {
        Key& key = keys_[row];
        const bool isPressed = pressed_.contains(key.key);
        const bool isLit = lit_.contains(key.key);
        if (isPressed == key.isPressed && isLit == key.isLit)
            continue;
        key.isPressed = isPressed;
        key.isLit = isLit;
        const auto changed = index(static_cast<int>(row));
        emit dataChanged(changed, changed, {IsLitRole, IsPressedRole});
    }
}

void KeyboardGridModel::rebuild()
{
    replaceKeys(keysForState());
}

std::vector<KeyboardGridModel::Key> KeyboardGridModel::keysForState() const
{
    const ClavioState& state = state_;
    const auto& layout = KeyboardLayout::forKind(state.keyboardLayout);
    // Naming notes draws nothing at random; a fixed draw spares the engine a
    // random device.
    const MidiNoteEngine engine(layout, [](std::int64_t lower, std::int64_t) { return lower; });
    std::vector<Key> keys;
    int line = 0;
    for (auto row = layout.rows.rbegin(); row != layout.rows.rend(); ++row, ++line) {
        int column = 0;
        for (const auto& text : row->keys) {
            const auto lower = QString::fromStdString(text).toLower().toStdString();
            keys.push_back({
                .key = lower,
                .label = label(text),
                .note = noteName(engine, text, state),
                .isMelody = KeyboardHighlightResolver::isMelodyKey(text, state, layout),
                .line = line,
                .column = column++,
                .isLit = lit_.contains(lower),
                .isPressed = pressed_.contains(lower),
            });
        }
    }
    return keys;
}

// Rows keep their identity across a rebuild where the key count stays, as
// it does for every change of the settings or the map: the view then
// redraws the cells that changed instead of making all of them anew.
void KeyboardGridModel::replaceKeys(std::vector<Key> keys)
{
    if (keys.size() != keys_.size()) {
        if (!keys_.empty()) {
            beginRemoveRows({}, 0, static_cast<int>(keys_.size()) - 1);
            keys_.clear();
            endRemoveRows();
        }
        if (!keys.empty()) {
            beginInsertRows({}, 0, static_cast<int>(keys.size()) - 1);
            keys_ = std::move(keys);
            endInsertRows();
        }
    } else {
        for (std::size_t row = 0; row < keys.size(); ++row) {
            if (keys[row] == keys_[row])
                continue;
            keys_[row] = std::move(keys[row]);
            const auto changed = index(static_cast<int>(row));
            emit dataChanged(changed, changed);
        }
    }
    const int lines = keys_.empty() ? 0 : keys_.back().line + 1;
    if (lines != lineCount_) {
        lineCount_ = lines;
        emit lineCountChanged();
    }
}

QString KeyboardGridModel::noteName(const MidiNoteEngine& engine, std::string_view key, const ClavioState& state)
{
    auto single = state;
    single.chordMode = ChordMode::off;
    const auto notes = engine.notesForKey(key, single);
    if (notes.empty())
        return QStringLiteral("-");
    return QString::fromStdString(
        ScaleEngine::pitchName(notes.front(), ScaleEngine::keySpelling(state.rootSemitone, state.scaleName)));
}

QString KeyboardGridModel::label(const std::string& key) const
{
    std::optional<QString> keycap;
    if (keyboardMap_) {
        if (const auto keyCode = PhysicalKeyMapper::keyCode(key, state_.keyboardLayout))
            keycap = keyboardMap_->keycap(*keyCode);
    }
    return displayLabel(keycap.value_or(QString::fromStdString(key)));
}

QString KeyboardGridModel::displayLabel(const QString& key)
{
    if (key == QStringLiteral("\u00df"))
        return key;
    return key.toUpper();
}

int KeyboardGridModel::rowIndent(int shownRow)
{
    static constexpr std::array indents{0, 24, 36, 54};
    return indents[static_cast<std::size_t>(std::clamp(shownRow, 0, static_cast<int>(indents.size()) - 1))];
}
