#pragma once

#include "ClavioState.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <string_view>

class MidiNoteEngine;

// What the on-screen keyboard shows for the current settings: the rows of
// the layout from the number row down, each key with its label, the note it
// plays and its zone. It is recomputed only when the settings change, never
// on a key press, so lighting a key costs no engine work.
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

    // The name of the single note the key plays, "-" when it plays none.
    static QString noteName(const MidiNoteEngine& engine, std::string_view key, const ClavioState& state);
    // Upper case, except "ß", whose upper case is two letters.
    static QString displayLabel(const QString& key);
    // The leading space of the n-th row shown, from the top.
    static int rowIndent(int shownRow);

signals:
    void rowsChanged();

private:
    QVariantList rows_;
    bool hasState_ = false;
    ClavioState state_;
};
