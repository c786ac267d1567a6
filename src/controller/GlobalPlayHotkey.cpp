#include "controller/GlobalPlayHotkey.h"

#include "engine/ControlKey.h"
#include "input/HotkeyText.h"
#include "input/SystemKeyboardMap.h"
#include "storage/AppPreferences.h"

GlobalPlayHotkey::GlobalPlayHotkey(PreferenceStore& preferences, Hotkey hotkey, const SystemKeyboardMap* keyboardMap,
                                   KeyboardLayoutKind layoutKind, QObject* parent)
    : QObject(parent)
    , preferences_(preferences)
    , hotkey_(std::move(hotkey))
    , keyboardMap_(keyboardMap)
    , layoutKind_(layoutKind)
{
    connect(this, &GlobalPlayHotkey::settingsChanged, this, &GlobalPlayHotkey::displayedTextChanged);
    if (keyboardMap_)
        connect(keyboardMap_, &SystemKeyboardMap::changed, this, &GlobalPlayHotkey::displayedTextChanged);
}

void GlobalPlayHotkey::setKey(const QString& key)
{
    // An empty text stays empty in the field; the hotkey itself is then "^".
    const std::string kept = key.trimmed().isEmpty() ? std::string() : Hotkey::normalizedKey(key.toStdString());
    if (kept == hotkey_.key)
        return;
    hotkey_.key = kept;
    emit settingsChanged();
}

QString GlobalPlayHotkey::character() const
{
    return QString::fromStdString(Hotkey::normalizedKey(hotkey_.key));
}

QString GlobalPlayHotkey::displayedText() const
{
    return HotkeyText::modifiersPrefix(hotkey_.modifiers) + keycap().value_or(character());
}

// The keycap of the first key that can be the hotkey: the recorded key, else
// the key left of "1" for "^", else the key carrying the character.
std::optional<QString> GlobalPlayHotkey::keycap() const
{
    if (!keyboardMap_)
        return std::nullopt;
    for (const std::int64_t keyCode : hotkey_.normalized().keyCodes(layoutKind_)) {
        if (const auto keycap = keyboardMap_->keycap(keyCode))
            return keycap->toLower();
    }
    return std::nullopt;
}

void GlobalPlayHotkey::setLayoutKind(KeyboardLayoutKind kind)
{
    if (kind == layoutKind_)
        return;
    layoutKind_ = kind;
    emit displayedTextChanged();
}

QVariant GlobalPlayHotkey::keyCodeValue() const
{
    return hotkey_.keyCode ? QVariant::fromValue(*hotkey_.keyCode) : QVariant();
}

void GlobalPlayHotkey::setRecorded(const QString& key, std::int64_t keyCode, HotkeyModifiers modifiers)
{
    if (ControlKeys::isControlKeyCode(keyCode) && !modifiers.containsShortcutModifier()) {
        setRefusal(tr("Already a playing key"));
        return;
    }
    hotkey_ = Hotkey{key.toStdString(), keyCode, modifiers}.normalized();
    emit settingsChanged();
    AppPreferences::saveGlobalPlayHotkey(preferences_, hotkey_);
    setRecording(false);
    emit recorded();
}

void GlobalPlayHotkey::setRecording(bool recording)
{
    if (recording == isRecording_)
        return;
    setRefusal({});
    isRecording_ = recording;
    emit isRecordingChanged();
}

void GlobalPlayHotkey::setRefusal(const QString& refusal)
{
    if (refusal == refusal_)
        return;
    refusal_ = refusal;
    emit refusalChanged();
}
