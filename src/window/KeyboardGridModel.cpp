#include "KeyboardGridModel.h"

#include "KeyboardHighlightResolver.h"
#include "KeyboardLayout.h"
#include "MidiNoteEngine.h"
#include "PhysicalKeyMapper.h"
#include "ScaleEngine.h"
#include "SystemKeyboardMap.h"

#include <QVariantMap>

#include <algorithm>
#include <array>

KeyboardGridModel::KeyboardGridModel(QObject* parent)
    : QObject(parent)
{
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

void KeyboardGridModel::rebuild()
{
    const ClavioState& state = state_;
    const auto& layout = KeyboardLayout::forKind(state.keyboardLayout);
    // Naming notes draws nothing at random; a fixed draw spares the engine a
    // random device.
    const MidiNoteEngine engine(layout, [](std::int64_t lower, std::int64_t) { return lower; });
    QVariantList rows;
    int shownRow = 0;
    for (auto row = layout.rows.rbegin(); row != layout.rows.rend(); ++row, ++shownRow) {
        QVariantList keys;
        for (const auto& key : row->keys) {
            const auto text = QString::fromStdString(key);
            keys.append(QVariantMap{
                {QStringLiteral("key"), text.toLower()},
                {QStringLiteral("label"), label(key)},
                {QStringLiteral("note"), noteName(engine, key, state)},
                {QStringLiteral("isMelody"), KeyboardHighlightResolver::isMelodyKey(key, state, layout)},
            });
        }
        rows.append(QVariantMap{{QStringLiteral("indent"), rowIndent(shownRow)}, {QStringLiteral("keys"), keys}});
    }
    rows_ = std::move(rows);
    emit rowsChanged();
}

QString KeyboardGridModel::noteName(const MidiNoteEngine& engine, std::string_view key, const ClavioState& state)
{
    auto single = state;
    single.chordMode = ChordMode::off;
    const auto notes = engine.notesForKey(key, single);
    if (notes.empty())
        return QStringLiteral("-");
    const bool flats = ScaleEngine::preferFlats(state.rootSemitone, state.scaleName);
    return QString::fromStdString(ScaleEngine::pitchName(notes.front(), flats));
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
