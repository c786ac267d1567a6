#include "engine/PhysicalKeyMapper.h"

#include "engine/ControlKey.h"

#include <array>

namespace {

struct Row {
    std::int64_t code;
    const char* qwerty;
    const char* qwertz;
};

constexpr std::array<Row, 45> keyCodes{{
    {0, "a", "a"},   {1, "s", "s"},   {2, "d", "d"},   {3, "f", "f"},   {4, "h", "h"},
    {5, "g", "g"},   {6, "z", "y"},   {7, "x", "x"},   {8, "c", "c"},   {9, "v", "v"},
    {11, "b", "b"},  {12, "q", "q"},  {13, "w", "w"},  {14, "e", "e"},  {15, "r", "r"},
    {16, "y", "z"},  {17, "t", "t"},  {18, "1", "1"},  {19, "2", "2"},  {20, "3", "3"},
    {21, "4", "4"},  {22, "6", "6"},  {23, "5", "5"},  {24, "=", "\u00b4"}, {25, "9", "9"},
    {26, "7", "7"},  {27, "-", "\u00df"}, {28, "8", "8"}, {29, "0", "0"}, {30, "]", "+"},
    {31, "o", "o"},  {32, "u", "u"},  {33, "[", "\u00fc"}, {34, "i", "i"}, {35, "p", "p"},
    {37, "l", "l"},  {38, "j", "j"},  {39, "'", "\u00e4"}, {40, "k", "k"}, {41, ";", "\u00f6"},
    {43, ",", ","},  {44, "/", "-"},  {45, "n", "n"},  {46, "m", "m"},  {47, ".", "."},
}};

PhysicalKeyMapper::Table buildTable(bool german)
{
    PhysicalKeyMapper::Table table;
    for (const auto& row : keyCodes)
        table.emplace(row.code, german ? row.qwertz : row.qwerty);
    return table;
}

} // namespace

namespace PhysicalKeyMapper {

const Table& qwerty()
{
    static const Table table = buildTable(false);
    return table;
}

const Table& qwertz()
{
    static const Table table = buildTable(true);
    return table;
}

const Table& table(KeyboardLayoutKind layout)
{
    return layout == KeyboardLayoutKind::qwerty ? qwerty() : qwertz();
}

std::optional<std::string> character(std::int64_t keyCode, KeyboardLayoutKind layout)
{
    const auto& keys = table(layout);
    const auto it = keys.find(keyCode);
    if (it == keys.end())
        return std::nullopt;
    return it->second;
}

std::optional<std::string> playingKey(std::int64_t keyCode, KeyboardLayoutKind layout, bool shift)
{
    if (auto key = character(keyCode, layout))
        return key;
    return ControlKeys::identifier(keyCode, shift);
}

std::optional<std::int64_t> keyCode(std::string_view character, KeyboardLayoutKind layout)
{
    for (const auto& [code, key] : table(layout)) {
        if (key == character)
            return code;
    }
    return std::nullopt;
}

} // namespace PhysicalKeyMapper
