#pragma once

#include "engine/ClavioState.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

class MidiNoteEngine;
class SystemKeyboardMap;

// What the on-screen keyboard shows for the current settings: one row per
// key of the layout, from the number row down, each with its label, the note
// it plays, its zone, its place in the grid and its lights. A key is labelled
// with what the session's keyboard map prints on it, where that map can be
// read, else with its character in the layout table. The keys are recomputed
// only when the settings or the keyboard map change, never on a key press;
// a key press changes the lights of the keys it touches and signals only
// those, so a strum step redraws a few cells, not the whole keyboard.
class KeyboardGridModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window's keyboard grid model comes from the application.")
    // How many rows of keys the grid shows.
    Q_PROPERTY(int lineCount READ lineCount NOTIFY lineCountChanged)

public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        LabelRole,
        NoteRole,
        IsMelodyRole,
        LineRole,
        ColumnRole,
        IndentRole,
        IsLitRole,
        IsPressedRole,
    };
    using KeySet = std::set<std::string>;

    explicit KeyboardGridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int lineCount() const { return lineCount_; }
    void setState(const ClavioState& state);
    // Null labels from the layout table; the map must outlive the model.
    void setKeyboardMap(const SystemKeyboardMap* map);
    // The keys held down and the keys lit for what sounds, lower case.
    void setLights(const KeySet& pressed, const KeySet& lit);

    // The name of the single note the key plays, "-" when it plays none.
    static QString noteName(const MidiNoteEngine& engine, std::string_view key, const ClavioState& state);
    // Upper case, except "ß", whose upper case is two letters.
    static QString displayLabel(const QString& key);
    // The leading space of the n-th row shown, from the top.
    static int rowIndent(int shownRow);

signals:
    void lineCountChanged();

private:
    struct Key {
        std::string key;
        QString label;
        QString note;
        bool isMelody = false;
        int line = 0;
        int column = 0;
        bool isLit = false;
        bool isPressed = false;

        bool operator==(const Key&) const = default;
    };

    void rebuild();
    std::vector<Key> keysForState() const;
    void replaceKeys(std::vector<Key> keys);
    QString label(const std::string& key) const;

    std::vector<Key> keys_;
    int lineCount_ = 0;
    KeySet pressed_;
    KeySet lit_;
    QPointer<const SystemKeyboardMap> keyboardMap_;
    bool hasState_ = false;
    ClavioState state_;
};
