#include "KeyboardGridModel.h"

#include "KeyboardHighlightResolver.h"
#include "KeyboardLayout.h"
#include "MidiNoteEngine.h"
#include "ScaleEngine.h"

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
                {QStringLiteral("label"), displayLabel(text)},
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
