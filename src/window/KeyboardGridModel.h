#pragma once

#include "ClavioState.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <string>
#include <string_view>

class MidiNoteEngine;
class SystemKeyboardMap;

// What the on-screen keyboard shows for the current settings: the rows of
// the layout from the number row down, each key with its label, the note it
// plays and its zone. A key is labelled with what the session's keyboard map
// prints on it, where that map can be read, else with its character in the
// layout table. It is recomputed only when the settings or the keyboard map
// change, never on a key press, so lighting a key costs no engine work.
class KeyboardGridModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window's keyboard grid model comes from the application.")
    // A list of rows: {indent, keys: [{key, label, note, isMelody}]}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)

public:
    explicit KeyboardGridModel(QObject* parent = nullptr);

    const QVariantList& rows() const { return rows_; }
    void setState(const ClavioState& state);
    // Null labels from the layout table; the map must outlive the model.
    void setKeyboardMap(const SystemKeyboardMap* map);

    // The name of the single note the key plays, "-" when it plays none.
    static QString noteName(const MidiNoteEngine& engine, std::string_view key, const ClavioState& state);
    // Upper case, except "ß", whose upper case is two letters.
    static QString displayLabel(const QString& key);
    // The leading space of the n-th row shown, from the top.
    static int rowIndent(int shownRow);

signals:
    void rowsChanged();

private:
    void rebuild();
    QString label(const std::string& key) const;

    QVariantList rows_;
    QPointer<const SystemKeyboardMap> keyboardMap_;
    bool hasState_ = false;
    ClavioState state_;
};
