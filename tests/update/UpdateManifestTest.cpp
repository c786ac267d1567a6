#include "update/SemanticVersion.h"
#include "update/UpdateManifest.h"
#include "update/UpdateRules.h"

#include <QHostAddress>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>

namespace {

using nlohmann::json;
using namespace std::chrono;

const std::string digest(64, 'a');

json package(const char* fileName)
{
    return {{"url", std::string("https://updates.example/") + fileName}, {"sha256", digest}, {"fileName", fileName}};
}

// A manifest every check accepts, offering 1.2.1 on every system.
json goodManifest()
{
    return {{"schemaVersion", 1},
            {"version", "1.2.1"},
            {"publishedAt", "2026-05-01T12:30:00Z"},
            {"releaseNotes", {"Faster strums.", "A new scale."}},
            {"platforms",
             {{"windows", package("TAVRO-1.2.1.msi")},
              {"macos", package("TAVRO-1.2.1.dmg")},
              {"linux", package("tavro_1.2.1_amd64.deb")}}}};
}

UpdateManifest decoded(const json& document)
{
    auto result = UpdateManifest::decode(document.dump());
    if (const auto* error = std::get_if<ManifestDecodingError>(&result))
        throw std::runtime_error(error->description);
    return std::get<UpdateManifest>(result);
}

TEST(UpdateManifest, DecodesEveryMemberInOrder)
{
    auto document = goodManifest();
    document["platforms"]["windows"]["minimumOS"] = "10";
    document["platforms"]["macos"]["minimumOS"] = nullptr;
    document["unknown"] = {{"ignored", true}};
    const UpdateManifest manifest = decoded(document);

    EXPECT_EQ(manifest.schemaVersion, 1);
    EXPECT_EQ(manifest.version, "1.2.1");
    EXPECT_EQ(manifest.publishedAt, sys_days(2026y / May / 1) + 12h + 30min);
    EXPECT_EQ(manifest.releaseNotes, (std::vector<std::string>{"Faster strums.", "A new scale."}));
    EXPECT_EQ(manifest.platforms.windows,
              (UpdatePlatform{"https://updates.example/TAVRO-1.2.1.msi", digest, "TAVRO-1.2.1.msi", "10"}));
    EXPECT_EQ(manifest.platforms.macos.minimumOS, std::nullopt);
    ASSERT_TRUE(manifest.platforms.linux);
    EXPECT_EQ(manifest.platforms.linux->fileName, "tavro_1.2.1_amd64.deb");
}

struct DecodeCase {
    const char* name;
    std::function<void(json&)> change;
    bool decodes;
    // For a document that decodes: its publication time, when the case is about it.
    std::optional<sys_seconds> publishedAt = {};
};

class UpdateManifestDecoding : public testing::TestWithParam<DecodeCase> {};

TEST_P(UpdateManifestDecoding, DecodesOrSaysWhy)
{
    auto document = goodManifest();
    GetParam().change(document);
    const auto result = UpdateManifest::decode(document.dump());
    ASSERT_EQ(std::holds_alternative<UpdateManifest>(result), GetParam().decodes)
        << (GetParam().decodes ? std::get<ManifestDecodingError>(result).description : "");
    if (const auto* error = std::get_if<ManifestDecodingError>(&result)) {
        EXPECT_FALSE(error->description.empty());
    }
    if (GetParam().publishedAt) {
        EXPECT_EQ(std::get<UpdateManifest>(result).publishedAt, *GetParam().publishedAt);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, UpdateManifestDecoding,
    testing::Values(
        DecodeCase{"no_minimumOS", [](json&) {}, true},
        DecodeCase{"no_linux", [](json& d) { d["platforms"].erase("linux"); }, true},
        DecodeCase{"no_windows", [](json& d) { d["platforms"].erase("windows"); }, false},
        DecodeCase{"no_macos", [](json& d) { d["platforms"].erase("macos"); }, false},
        DecodeCase{"no_release_notes", [](json& d) { d.erase("releaseNotes"); }, false},
        DecodeCase{"empty_release_notes", [](json& d) { d["releaseNotes"] = json::array(); }, true},
        DecodeCase{"a_note_not_text", [](json& d) { d["releaseNotes"][1] = 2; }, false},
        DecodeCase{"version_a_number", [](json& d) { d["version"] = 1.2; }, false},
        DecodeCase{"schema_version_text", [](json& d) { d["schemaVersion"] = "1"; }, false},
        DecodeCase{"schema_version_with_a_fraction", [](json& d) { d["schemaVersion"] = 1.5; }, false},
        DecodeCase{"schema_version_written_1_0", [](json& d) { d["schemaVersion"] = 1.0; }, true},
        DecodeCase{"minimumOS_a_number", [](json& d) { d["platforms"]["macos"]["minimumOS"] = 13; }, false},
        DecodeCase{"linux_without_url", [](json& d) { d["platforms"]["linux"].erase("url"); }, false},
        DecodeCase{"not_an_object", [](json& d) { d = json::array({goodManifest()}); }, false},
        DecodeCase{"date_with_offset", [](json& d) { d["publishedAt"] = "2026-05-01T14:30:00+02:00"; }, true,
                   sys_days(2026y / May / 1) + 12h + 30min},
        DecodeCase{"date_with_offset_without_colon", [](json& d) { d["publishedAt"] = "2026-05-01T07:00:00-0530"; },
                   true, sys_days(2026y / May / 1) + 12h + 30min},
        DecodeCase{"date_without_zone", [](json& d) { d["publishedAt"] = "2026-05-01T12:30:00"; }, false},
        DecodeCase{"date_with_fraction", [](json& d) { d["publishedAt"] = "2026-05-01T12:30:00.5Z"; }, false},
        DecodeCase{"date_only", [](json& d) { d["publishedAt"] = "2026-05-01"; }, false},
        DecodeCase{"date_that_does_not_exist", [](json& d) { d["publishedAt"] = "2026-02-30T12:30:00Z"; }, false},
        DecodeCase{"date_a_number", [](json& d) { d["publishedAt"] = 1777638600; }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The user reads a sentence; the parser's account goes to the log.
TEST(UpdateManifest, TextThatIsNoJsonDoesNotDecodeAndSaysSoInWords)
{
    for (const char* text : {"", "<html>Service unavailable</html>", "{\"schemaVersion\": 1,"}) {
        const auto result = UpdateManifest::decode(text);
        const auto* error = std::get_if<ManifestDecodingError>(&result);
        ASSERT_TRUE(error) << text;
        EXPECT_EQ(error->description, ManifestDecodingError::notJson) << text;
        EXPECT_NE(error->detail.find("parse_error"), std::string::npos) << error->detail;
    }
}

struct ValidateCase {
    const char* name;
    std::function<void(json&)> change;
    std::optional<UpdateError> error;
};

class UpdateManifestValidation : public testing::TestWithParam<ValidateCase> {};

TEST_P(UpdateManifestValidation, AcceptsOrNamesTheFirstFault)
{
    auto document = goodManifest();
    GetParam().change(document);
    EXPECT_EQ(UpdateRules::validate(decoded(document)), GetParam().error);
}

const UpdateError badVersion = UpdateError::invalidManifest("The update manifest version is invalid.");
const UpdateError badChecksum = UpdateError::invalidManifest("The update checksum is invalid.");
const UpdateError badFileName = UpdateError::invalidManifest("The update filename is invalid.");

INSTANTIATE_TEST_SUITE_P(
    Table, UpdateManifestValidation,
    testing::Values(
        ValidateCase{"good", [](json&) {}, std::nullopt},
        ValidateCase{"without_linux", [](json& d) { d["platforms"].erase("linux"); }, std::nullopt},
        ValidateCase{"schema_2", [](json& d) { d["schemaVersion"] = 2; }, badVersion},
        ValidateCase{"version_latest", [](json& d) { d["version"] = "latest"; }, badVersion},
        ValidateCase{"version_with_a_slash", [](json& d) { d["version"] = "1.2.1-a/b"; }, badVersion},
        ValidateCase{"schema_checked_before_the_packages",
                     [](json& d) {
                         d["schemaVersion"] = 2;
                         d["platforms"]["windows"]["url"] = "http://updates.example/a.msi";
                     },
                     badVersion},
        ValidateCase{"capital_https", [](json& d) { d["platforms"]["macos"]["url"] = "HTTPS://updates.example/a.dmg"; },
                     UpdateError::invalidFeed()},
        ValidateCase{"http", [](json& d) { d["platforms"]["windows"]["url"] = "http://updates.example/a.msi"; },
                     UpdateError::invalidFeed()},
        ValidateCase{"url_that_is_no_url", [](json& d) { d["platforms"]["linux"]["url"] = "https://exa mple/a.deb"; },
                     UpdateError::invalidFeed()},
        ValidateCase{"63_digits", [](json& d) { d["platforms"]["macos"]["sha256"] = std::string(63, 'f'); },
                     badChecksum},
        ValidateCase{"65_digits", [](json& d) { d["platforms"]["linux"]["sha256"] = std::string(65, '0'); },
                     badChecksum},
        ValidateCase{"digest_with_spaces_colons_and_capitals",
                     [](json& d) {
                         std::string spaced;
                         for (int i = 0; i < 32; ++i)
                             spaced += (i % 2 ? "AB:" : "cd ");
                         d["platforms"]["linux"]["sha256"] = spaced;
                     },
                     std::nullopt},
        ValidateCase{"file_name_a_slash_b", [](json& d) { d["platforms"]["macos"]["fileName"] = "a/b.dmg"; },
                     badFileName},
        ValidateCase{"file_name_dot_dot", [](json& d) { d["platforms"]["windows"]["fileName"] = ".."; }, badFileName},
        ValidateCase{"file_name_empty", [](json& d) { d["platforms"]["windows"]["fileName"] = ""; }, badFileName},
        ValidateCase{"linux_file_name_a_path",
                     [](json& d) { d["platforms"]["linux"]["fileName"] = "../tavro_1.2.1_amd64.deb"; }, badFileName},
        ValidateCase{"windows_checked_before_macos",
                     [](json& d) {
                         d["platforms"]["macos"]["url"] = "http://updates.example/a.dmg";
                         d["platforms"]["windows"]["fileName"] = "..";
                     },
                     badFileName}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UpdateRules, NormalisesDigestsToLowerCaseHexDigits)
{
    EXPECT_EQ(UpdateRules::normalizedHash("AB:cd 0f-9Z\n"), "abcd0f9");
    // Full-width digits and letters count as digits too, lower-cased.
    EXPECT_EQ(UpdateRules::normalizedHash("\uff21\uff41\uff10:g"), "\uff41\uff41\uff10");
}

struct OfferCase {
    const char* name;
    const char* installed;
    std::function<void(json&)> change;
    bool offered;
};

class UpdateOffer : public testing::TestWithParam<OfferCase> {};

TEST_P(UpdateOffer, OffersTheLinuxPackageOfANewerVersionOnly)
{
    auto document = goodManifest();
    GetParam().change(document);
    const auto manifest = decoded(document);
    const auto update = UpdateRules::availableUpdate(GetParam().installed, manifest);
    ASSERT_EQ(update.has_value(), GetParam().offered);
    if (update) {
        EXPECT_EQ(update->installedVersion, SemanticVersion::parse(GetParam().installed)->description());
        EXPECT_EQ(update->manifest, manifest);
        EXPECT_EQ(update->package, *manifest.platforms.linux);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, UpdateOffer,
                         testing::Values(OfferCase{"older", "v1.2.0", [](json&) {}, true},
                                         OfferCase{"installed_prerelease", "1.2.1-rc.1", [](json&) {}, true},
                                         OfferCase{"equal", "1.2.1", [](json&) {}, false},
                                         OfferCase{"newer", "1.10.0", [](json&) {}, false},
                                         OfferCase{"offered_prerelease_of_the_installed", "1.2.1",
                                                   [](json& d) { d["version"] = "1.2.1-beta"; }, false},
                                         OfferCase{"no_linux_package", "1.0.0",
                                                   [](json& d) { d["platforms"].erase("linux"); }, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct InformationCase {
    const char* name;
    const char* json;
    const char* installedVersion;
    // Nothing: no feed at all.
    std::optional<std::string> feedAddress;
};

class ApplicationInformationReading : public testing::TestWithParam<InformationCase> {};

TEST_P(ApplicationInformationReading, GivesTheInstalledVersionAndTheFeed)
{
    const auto information = ApplicationInformation::fromJson(GetParam().json);
    EXPECT_EQ(UpdateRules::installedVersion(information), GetParam().installedVersion);
    EXPECT_EQ(UpdateRules::feedAddress(information), GetParam().feedAddress);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ApplicationInformationReading,
    testing::Values(
        InformationCase{"no_keys", "{}", "0.0.0", std::nullopt},
        InformationCase{"not_json", "version 1.4.0", "0.0.0", std::nullopt},
        InformationCase{"version_normalised", R"({"version": "v01.4.0+7"})", "1.4.0", std::nullopt},
        InformationCase{"version_that_does_not_parse", R"({"version": "1.4"})", "0.0.0",
                        std::nullopt},
        InformationCase{"version_a_number", R"({"version": 1.4})", "0.0.0", std::nullopt},
        InformationCase{"first_key", R"({"TAVROUpdateFeedURL": "https://a/f.json", "MarluneUpdateFeedURL": "https://b"})",
                        "0.0.0", "https://a/f.json"},
        InformationCase{"first_key_a_number", R"({"TAVROUpdateFeedURL": 7, "MarluneUpdateFeedURL": "https://b/f.json"})",
                        "0.0.0", "https://b/f.json"},
        InformationCase{"both_keys_numbers", R"({"TAVROUpdateFeedURL": 7, "MarluneUpdateFeedURL": false})", "0.0.0",
                        std::nullopt},
        InformationCase{"first_key_empty", R"({"TAVROUpdateFeedURL": "", "MarluneUpdateFeedURL": "https://b"})", "0.0.0",
                        ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ApplicationInformation, TheBuiltInDocumentCarriesThisBuildsVersion)
{
    EXPECT_EQ(UpdateRules::installedVersion(ApplicationInformation::bundled()), TAVRO_PROJECT_VERSION);
}

// The tests run this build: it may ask no host but this machine.
TEST(ApplicationInformation, TheBuiltInFeedIsNoneOrOnLoopback)
{
    const auto address = UpdateRules::feedAddress(ApplicationInformation::bundled());
    if (!address)
        return;
    const QUrl url(QString::fromStdString(*address));
    EXPECT_TRUE(QHostAddress(url.host()).isLoopback()) << *address;
}

TEST(UpdateRules, SecureAddressesAreHttpsWrittenInLowerCase)
{
    EXPECT_TRUE(UpdateRules::isSecureAddress("https://updates.example/f.json"));
    for (const char* address : {"", "HTTPS://updates.example/f.json", "Https://updates.example/f.json",
                                "http://updates.example/f.json", "file:///tmp/f.json", "updates.example/f.json"})
        EXPECT_FALSE(UpdateRules::isSecureAddress(address)) << address;
}

} // namespace
