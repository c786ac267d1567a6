#include "update/UpdateManifest.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

using nlohmann::json;

// Thrown inside decoding only, and turned into its description there.
struct DecodingFailure {
    std::string description;
};

[[noreturn]] void fail(const std::string& path, const char* problem)
{
    throw DecodingFailure{"The update manifest could not be read: \"" + path + "\" " + problem + "."};
}

const json& member(const json& object, const std::string& path, const char* key)
{
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        fail(path + key, "is missing");
    return *found;
}

const json& object(const json& value, const std::string& path)
{
    if (!value.is_object())
        fail(path, "is not an object");
    return value;
}

std::string text(const json& value, const std::string& path)
{
    if (!value.is_string())
        fail(path, "is not text");
    return value.get<std::string>();
}

std::string textMember(const json& parent, const std::string& path, const char* key)
{
    return text(member(parent, path, key), path + key);
}

// A number with a fraction or out of range is not an integer, though JSON
// writes 1.0 and 1 alike.
std::int64_t integer(const json& value, const std::string& path)
{
    if (value.is_number_integer() && !value.is_number_unsigned())
        return value.get<std::int64_t>();
    if (value.is_number_unsigned() && value.get<std::uint64_t>() <= std::numeric_limits<std::int64_t>::max())
        return static_cast<std::int64_t>(value.get<std::uint64_t>());
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::trunc(number) == number && number >= -0x1p63 && number < 0x1p63)
            return static_cast<std::int64_t>(number);
    }
    fail(path, "is not an integer");
}

std::optional<int> digits(std::string_view text, std::size_t at, std::size_t count)
{
    if (at + count > text.size())
        return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// "2026-05-01T12:30:00Z", or with an offset "+02:00" (also "+0200").
std::optional<std::chrono::sys_seconds> internetDateTime(std::string_view text)
{
    using namespace std::chrono;
    const auto year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
    const auto hour = digits(text, 11, 2), minute = digits(text, 14, 2), second = digits(text, 17, 2);
    if (text.size() < 20 || !year || !month || !day || !hour || !minute || !second || text[4] != '-'
        || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    const year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                              std::chrono::day(static_cast<unsigned>(*day))};
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;

    const std::string_view zone = text.substr(19);
    int offsetMinutes = 0;
    if (zone != "Z") {
        const bool colon = zone.size() == 6 && zone[3] == ':';
        const auto offsetHours = digits(zone, 1, 2);
        const auto offsetRest = digits(zone, colon ? 4 : 3, 2);
        if ((zone.size() != 5 && !colon) || (zone[0] != '+' && zone[0] != '-') || !offsetHours || !offsetRest
            || *offsetHours > 23 || *offsetRest > 59)
            return std::nullopt;
        offsetMinutes = (zone[0] == '-' ? -1 : 1) * (*offsetHours * 60 + *offsetRest);
    }
    return sys_days(date) + hours(*hour) + minutes(*minute) + seconds(*second) - minutes(offsetMinutes);
}

UpdatePlatform platform(const json& value, const std::string& path)
{
    object(value, path);
    const std::string prefix = path + ".";
    UpdatePlatform package{textMember(value, prefix, "url"), textMember(value, prefix, "sha256"),
                           textMember(value, prefix, "fileName"), std::nullopt};
    if (const auto minimum = value.find("minimumOS"); minimum != value.end() && !minimum->is_null())
        package.minimumOS = text(*minimum, prefix + "minimumOS");
    return package;
}

UpdateManifest manifest(const json& document)
{
    object(document, "manifest");
    UpdateManifest result;
    result.schemaVersion = integer(member(document, "", "schemaVersion"), "schemaVersion");
    result.version = textMember(document, "", "version");
    const auto published = internetDateTime(textMember(document, "", "publishedAt"));
    if (!published)
        fail("publishedAt", "is not an internet date and time");
    result.publishedAt = *published;

    const json& notes = member(document, "", "releaseNotes");
    if (!notes.is_array())
        fail("releaseNotes", "is not a list");
    for (std::size_t i = 0; i < notes.size(); ++i)
        result.releaseNotes.push_back(text(notes[i], "releaseNotes[" + std::to_string(i) + "]"));

    const json& platforms = object(member(document, "", "platforms"), "platforms");
    result.platforms.windows = platform(member(platforms, "platforms.", "windows"), "platforms.windows");
    result.platforms.macos = platform(member(platforms, "platforms.", "macos"), "platforms.macos");
    if (const auto linux = platforms.find("linux"); linux != platforms.end() && !linux->is_null())
        result.platforms.linux = platform(*linux, "platforms.linux");
    return result;
}

} // namespace

std::variant<UpdateManifest, ManifestDecodingError> UpdateManifest::decode(std::string_view text)
{
    try {
        return manifest(json::parse(text));
    } catch (const json::exception& error) {
        return ManifestDecodingError{ManifestDecodingError::notJson, error.what()};
    } catch (const DecodingFailure& failure) {
        return ManifestDecodingError{failure.description, {}};
    }
}
