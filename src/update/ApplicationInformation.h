#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

// What TAVRO knows of itself: a small JSON object compiled into it, with its
// version and where its update feed is. Any document can stand in for it,
// since a build may leave keys out or give them values of another kind.
class ApplicationInformation {
public:
    inline static const char versionKey[] = "version";
    inline static const char feedKey[] = "TAVROUpdateFeedURL";
    inline static const char earlierFeedKey[] = "MarluneUpdateFeedURL";

    // Not JSON, or JSON that is not an object, holds no keys.
    static ApplicationInformation fromJson(std::string_view json);
    // The document built into this program.
    static ApplicationInformation bundled();

    // The value of the key when it is there and is text.
    std::optional<std::string> text(const char* key) const;

private:
    nlohmann::json document_ = nlohmann::json::object();
};
