#include "storage/GlobalPlayHotkeySettings.h"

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

json encode(const GlobalPlayHotkeySettings& settings)
{
    json record{
        {"key", HotkeyKey::normalized(settings.key.toStdString())},
        {"modifiersRawValue", settings.modifiers.rawValue()},
    };
    if (settings.keyCode)
        record["keyCode"] = *settings.keyCode;
    return record;
}

std::optional<GlobalPlayHotkeySettings> decode(const json& record)
{
    if (!record.is_object())
        return std::nullopt;
    const auto key = record.find("key");
    const auto modifiers = record.find("modifiersRawValue");
    if (key == record.end() || !key->is_string() || modifiers == record.end() || !integer(*modifiers))
        return std::nullopt;
    GlobalPlayHotkeySettings settings;
    settings.key = QString::fromStdString(HotkeyKey::normalized(key->get<std::string>()));
    settings.modifiers = HotkeyModifiers(*integer(*modifiers));
    const auto keyCode = record.find("keyCode");
    if (keyCode != record.end() && !keyCode->is_null()) {
        settings.keyCode = integer(*keyCode);
        if (!settings.keyCode)
            return std::nullopt;
    }
    return settings;
}

} // namespace GlobalPlayHotkeyCoding
