#pragma once

#include "engine/Hotkey.h"
#include "engine/KeyboardLayoutKind.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

class PreferenceStore;
class SystemKeyboardMap;

// The key that toggles Global Play: the text typed into its field, the key
// and modifiers recorded for it, and whether the next key is recorded. The
// displayed text names the key by the keycap the session's keyboard map
// prints on it, so it follows the map and the layout kind the owner sets.
// A recorded hotkey is stored in the preferences for the next start. Lives
// on the main thread.
class GlobalPlayHotkey : public QObject {
    Q_OBJECT

    // Writing the text keeps its normalised form, as typing into a field does.
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY settingsChanged)
    // The hardware key code of the hotkey, or undefined when unknown.
    Q_PROPERTY(QVariant keyCode READ keyCodeValue NOTIFY settingsChanged)
    Q_PROPERTY(qint64 modifiers READ modifiersRawValue NOTIFY settingsChanged)
    // With the keycap the session's keyboard map prints on the hotkey's key.
    Q_PROPERTY(QString displayedText READ displayedText NOTIFY displayedTextChanged)
    Q_PROPERTY(bool isRecording READ isRecording WRITE setRecording NOTIFY isRecordingChanged)
    // Why the last key pressed while recording was not taken; empty while
    // none was refused since the recording began.
    Q_PROPERTY(QString refusal READ refusal NOTIFY refusalChanged)

public:
    // Starts from `hotkey` as read from `preferences`, which must outlive
    // it, as must `keyboardMap`; a null map names the key by its character.
    GlobalPlayHotkey(PreferenceStore& preferences, Hotkey hotkey, const SystemKeyboardMap* keyboardMap,
                     KeyboardLayoutKind layoutKind, QObject* parent = nullptr);

    // Its key is the text of the field, empty when that is; the capture
    // paths normalise it once they are given it.
    const Hotkey& hotkey() const { return hotkey_; }
    QString key() const { return QString::fromStdString(hotkey_.key); }
    void setKey(const QString& key);
    // The character the hotkey matches: "^" for an empty text.
    QString character() const;
    // The modifiers' prefix and the hotkey's keycap, lower-cased; the stored
    // character where the keyboard map has none for it.
    QString displayedText() const;
    // The layout table the keycap is looked up for.
    void setLayoutKind(KeyboardLayoutKind kind);
    // A hotkey the user just recorded: kept for the next start as well, and
    // the recording ends. A control key (Space, an arrow, a page key)
    // without Control, Alt or Super is refused and the recording goes on:
    // it plays, and as the hotkey it would switch Global Play instead.
    void setRecorded(const QString& key, std::int64_t keyCode, HotkeyModifiers modifiers);
    const QString& refusal() const { return refusal_; }
    bool isRecording() const { return isRecording_; }
    void setRecording(bool recording);

signals:
    void settingsChanged();
    void displayedTextChanged();
    void isRecordingChanged();
    void refusalChanged();
    // After a recorded hotkey is in place and the recording has ended.
    void recorded();

private:
    QVariant keyCodeValue() const;
    qint64 modifiersRawValue() const { return hotkey_.modifiers.rawValue(); }
    std::optional<QString> keycap() const;
    void setRefusal(const QString& refusal);

    PreferenceStore& preferences_;
    Hotkey hotkey_;
    const SystemKeyboardMap* keyboardMap_;
    KeyboardLayoutKind layoutKind_;
    bool isRecording_ = false;
    QString refusal_;
};
