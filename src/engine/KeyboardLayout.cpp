#include "engine/KeyboardLayout.h"

#include "engine/KeyIdentifier.h"

namespace {

// Splits a row written as one UTF-8 text into its one-character keys.
std::vector<std::string> splitCharacters(std::string_view text)
{
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        keys.emplace_back(text.substr(i, length));
        i += length;
    }
    return keys;
}

KeyboardLayout makeLayout(std::string_view bottom, std::string_view home, std::string_view top,
                          std::string_view numbers, std::string bottomLabel)
{
    return KeyboardLayout({
        {splitCharacters(bottom), -1, std::move(bottomLabel)},
        {splitCharacters(home), 0, "A"},
        {splitCharacters(top), 1, "Q"},
        {splitCharacters(numbers), 2, "1"},
    });
}

} // namespace

KeyboardLayout::KeyboardLayout(std::vector<KeyboardRow> givenRows)
    : rows(std::move(givenRows))
{
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto& row = rows[r];
        for (std::size_t i = 0; i < row.keys.size(); ++i) {
            auto key = KeyIdentifier::lowercased(row.keys[i]);
            // A key listed twice keeps its last place.
            positions.insert_or_assign(key, KeyPosition{key, static_cast<std::int64_t>(r),
                                                        static_cast<std::int64_t>(i), row.octaveOffset});
        }
    }
}

std::optional<KeyPosition> KeyboardLayout::position(std::string_view key) const
{
    if (const auto* found = findLowercased(KeyIdentifier::lowercased(key)))
        return *found;
    return std::nullopt;
}

const KeyPosition* KeyboardLayout::findLowercased(std::string_view lowercasedKey) const
{
    const auto it = positions.find(lowercasedKey);
    return it == positions.end() ? nullptr : &it->second;
}

const KeyboardLayout& KeyboardLayout::scaleRowsQWERTY()
{
    static const KeyboardLayout layout = makeLayout("zxcvbnm,./", "asdfghjkl;'", "qwertyuiop[]",
                                                    "1234567890-=", "Z");
    return layout;
}

const KeyboardLayout& KeyboardLayout::scaleRowsQWERTZ()
{
    static const KeyboardLayout layout = makeLayout("yxcvbnm,.-", "asdfghjkl\u00f6\u00e4",
                                                    "qwertzuiop\u00fc+", "1234567890\u00df\u00b4", "Y");
    return layout;
}

const KeyboardLayout& KeyboardLayout::forKind(KeyboardLayoutKind kind)
{
    return kind == KeyboardLayoutKind::qwerty ? scaleRowsQWERTY() : scaleRowsQWERTZ();
}
