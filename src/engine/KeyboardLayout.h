#pragma once

#include "engine/KeyboardLayoutKind.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct KeyboardRow {
    std::vector<std::string> keys;
    std::int64_t octaveOffset = 0;
    std::string label;

    bool operator==(const KeyboardRow&) const = default;
};

struct KeyPosition {
    std::string key;
    std::int64_t rowIndex = 0;
    std::int64_t indexInRow = 0;
    std::int64_t rowOctaveOffset = 0;

    bool operator==(const KeyPosition&) const = default;
};

struct KeyboardLayout {
    std::vector<KeyboardRow> rows;
    std::map<std::string, KeyPosition, std::less<>> positions;

    explicit KeyboardLayout(std::vector<KeyboardRow> rows);

    // Lower-cases the key first; nothing when the layout has no such key.
    std::optional<KeyPosition> position(std::string_view key) const;
    // The same lookup without copying, for the key-press path; the key must
    // already be lower case.
    const KeyPosition* findLowercased(std::string_view lowercasedKey) const;

    static const KeyboardLayout& scaleRowsQWERTY();
    static const KeyboardLayout& scaleRowsQWERTZ();
    static const KeyboardLayout& forKind(KeyboardLayoutKind kind);

    bool operator==(const KeyboardLayout&) const = default;
};

// Rows 2 and up are the melody rows of split mode.
inline constexpr std::int64_t firstMelodyRowIndex = 2;
