#include "storage/GlobalPlayHotkeyCoding.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace {

using nlohmann::json;

std::optional<std::int64_t> integer(const json& value)
{
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    return std::nullopt;
}

} // namespace

namespace GlobalPlayHotkeyCoding {

json encode(const Hotkey& hotkey)
{
    json record{
        {"key", Hotkey::normalizedKey(hotkey.key)},
        {"modifiersRawValue", hotkey.modifiers.rawValue()},
    };
    if (hotkey.keyCode)
        record["keyCode"] = *hotkey.keyCode;
    return record;
}

std::optional<Hotkey> decode(const json& record)
{
    if (!record.is_object())
        return std::nullopt;
    const auto key = record.find("key");
    const auto modifiers = record.find("modifiersRawValue");
    if (key == record.end() || !key->is_string() || modifiers == record.end() || !integer(*modifiers))
        return std::nullopt;
    Hotkey hotkey;
    hotkey.key = Hotkey::normalizedKey(key->get<std::string>());
    hotkey.modifiers = HotkeyModifiers(*integer(*modifiers));
    const auto keyCode = record.find("keyCode");
    if (keyCode != record.end() && !keyCode->is_null()) {
        hotkey.keyCode = integer(*keyCode);
        if (!hotkey.keyCode)
            return std::nullopt;
    }
    return hotkey;
}

} // namespace GlobalPlayHotkeyCoding
