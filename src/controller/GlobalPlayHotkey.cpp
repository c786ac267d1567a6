#include "controller/GlobalPlayHotkey.h"

#include "input/HotkeyText.h"
#include "input/SystemKeyboardMap.h"
#include "input/ToggleHotkey.h"
#include "storage/AppPreferences.h"

GlobalPlayHotkey::GlobalPlayHotkey(PreferenceStore& preferences, GlobalPlayHotkeySettings settings,
                                   const SystemKeyboardMap* keyboardMap, KeyboardLayoutKind layoutKind,
                                   QObject* parent)
    : QObject(parent)
    , preferences_(preferences)
    , settings_(std::move(settings))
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
    const QString kept = key.trimmed().isEmpty() ? QString() : HotkeyText::normalizedKey(key);
    if (kept == settings_.key)
        return;
    settings_.key = kept;
    emit settingsChanged();
}

QString GlobalPlayHotkey::character() const
{
    return HotkeyText::normalizedKey(settings_.key);
}

QString GlobalPlayHotkey::displayedText() const
{
    return HotkeyText::modifiersPrefix(settings_.modifiers) + keycap().value_or(character());
}

// The keycap of the first key that can be the hotkey: the recorded key, else
// the key left of "1" for "^", else the key carrying the character.
std::optional<QString> GlobalPlayHotkey::keycap() const
{
    if (!keyboardMap_)
        return std::nullopt;
    const ToggleHotkey hotkey{character(), settings_.keyCode, settings_.modifiers};
    for (const std::int64_t keyCode : hotkey.keyCodes(layoutKind_)) {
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
    return settings_.keyCode ? QVariant::fromValue(*settings_.keyCode) : QVariant();
}

void GlobalPlayHotkey::setRecorded(const QString& key, std::int64_t keyCode, HotkeyModifiers modifiers)
{
    settings_ = {HotkeyText::normalizedKey(key), keyCode, modifiers};
    emit settingsChanged();
    AppPreferences::saveGlobalPlayHotkey(preferences_, settings_);
    setRecording(false);
    emit recorded();
}

void GlobalPlayHotkey::setRecording(bool recording)
{
    if (recording == isRecording_)
        return;
    isRecording_ = recording;
    emit isRecordingChanged();
}
