#include "engine/Hotkey.h"

#include "engine/PhysicalKeyMapper.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>

namespace {

// White space as Unicode defines it: the separators and the control
// characters tab to carriage return and next line.
icu::UnicodeString trimmed(const icu::UnicodeString& text)
{
    std::int32_t start = 0;
    std::int32_t end = text.length();
    while (start < end && u_isUWhiteSpace(text.char32At(start)))
        start = text.moveIndex32(start, 1);
    while (end > start && u_isUWhiteSpace(text.char32At(text.moveIndex32(end, -1))))
        end = text.moveIndex32(end, -1);
    return icu::UnicodeString(text, start, end - start);
}

// A character such as an accented letter written with a combining mark spans
// several code points; keep all of them.
icu::UnicodeString lastCharacter(const icu::UnicodeString& text)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status))
        return text;
    characters->setText(text);
    characters->last();
    const std::int32_t lastStart = characters->previous();
    return icu::UnicodeString(text, lastStart == icu::BreakIterator::DONE ? 0 : lastStart);
}

} // namespace

std::string Hotkey::normalizedKey(std::string_view key)
{
    const icu::UnicodeString text =
        trimmed(icu::UnicodeString::fromUTF8(icu::StringPiece(key.data(), static_cast<std::int32_t>(key.size()))));
    if (text.isEmpty())
        return std::string(defaultKey);
    // The root locale, as for key identifiers. A mark after a space joins the
    // space's character; trimming once more keeps the result its own normal
    // form, so it reads back as stored.
    icu::UnicodeString character = lastCharacter(text);
    character.toLower(icu::Locale::getRoot());
    std::string utf8;
    trimmed(character).toUTF8String(utf8);
    return utf8;
}

Hotkey Hotkey::normalized() const
{
    return {normalizedKey(key), keyCode, modifiers};
}

bool Hotkey::matches(std::int64_t pressedKeyCode, HotkeyModifiers pressedModifiers, KeyboardLayoutKind layout) const
{
    return pressedModifiers == modifiers && keyCodes(layout).contains(pressedKeyCode);
}

std::set<std::int64_t> Hotkey::keyCodes(KeyboardLayoutKind layout) const
{
    if (keyCode)
        return {*keyCode};
    if (key == defaultKey)
        return caretKeyCodes;
    std::set<std::int64_t> codes;
    for (const auto& [code, character] : PhysicalKeyMapper::table(layout)) {
        if (character == key)
            codes.insert(code);
    }
    return codes;
}
