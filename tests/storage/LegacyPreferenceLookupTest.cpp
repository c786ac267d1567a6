#include "storage/LegacyPreferenceLookup.h"
#include "storage/PreferenceKeys.h"
#include "TemporaryUserFolders.h"

#include <QDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Qt::Literals::StringLiterals;

enum class Place { standard, experimental, release };

QLatin1StringView storeName(Place place)
{
    switch (place) {
    case Place::standard:
        return PreferenceKeys::standardStoreName;
    case Place::experimental:
        return PreferenceKeys::earlierProductStoreNames[0];
    case Place::release:
        return PreferenceKeys::earlierProductStoreNames[1];
    }
    return {};
}

constexpr auto current = "TAVRO.SelectedPresetID.v1"_L1;
constexpr auto first = "Marlune.SelectedPresetID.v1"_L1;
constexpr auto second = "Sovanto.SelectedPresetID.v1"_L1;

struct Placement {
    Place place;
    QLatin1StringView key;
    const char* value;
};

struct LookupCase {
    const char* name;
    std::vector<Placement> placements;
    std::optional<QString> found;
};

class LegacyLookup : public testing::TestWithParam<LookupCase> {
protected:
    TemporaryUserFolders folders;
};

TEST_P(LegacyLookup, FindsTheFirstPlaceCopiesItAndKeepsEveryEarlierKey)
{
    for (const Placement& placement : GetParam().placements)
        TemporaryUserFolders::storeValue(storeName(placement.place), placement.key, QString::fromUtf8(placement.value));

    PreferenceStore store;
    EXPECT_EQ(LegacyPreferenceLookup::storedString(store, PreferenceKeys::selectedPresetID), GetParam().found);

    EXPECT_EQ(store.string(current), GetParam().found);
    for (const Placement& placement : GetParam().placements) {
        const auto holder = PreferenceStore::openNamed(storeName(placement.place));
        EXPECT_EQ(holder->string(placement.key), QString::fromUtf8(placement.value)) << placement.key.data();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LegacyLookup,
    testing::Values(
        LookupCase{"CurrentKey", {{Place::standard, current, "C"}}, u"C"_s},
        LookupCase{"FirstEarlierKey", {{Place::standard, first, "M"}}, u"M"_s},
        LookupCase{"SecondEarlierKey", {{Place::standard, second, "S"}}, u"S"_s},
        LookupCase{"ExperimentalStoreFirstKey", {{Place::experimental, first, "EM"}}, u"EM"_s},
        LookupCase{"ExperimentalStoreSecondKey", {{Place::experimental, second, "ES"}}, u"ES"_s},
        LookupCase{"ReleaseStoreFirstKey", {{Place::release, first, "RM"}}, u"RM"_s},
        LookupCase{"ReleaseStoreSecondKey", {{Place::release, second, "RS"}}, u"RS"_s},
        LookupCase{"Nothing", {}, std::nullopt},
        LookupCase{"CurrentKeyInEarlierStoresIsNotLookedFor",
                   {{Place::experimental, current, "E"}, {Place::release, current, "R"}},
                   std::nullopt},
        LookupCase{
            "CurrentKeyBeforeEarlierKeys", {{Place::standard, first, "M"}, {Place::standard, current, "C"}}, u"C"_s},
        LookupCase{"EarlierKeysInTheirOrder", {{Place::standard, second, "S"}, {Place::standard, first, "M"}}, u"M"_s},
        LookupCase{"OwnStoreBeforeEarlierStores",
                   {{Place::experimental, first, "EM"}, {Place::standard, second, "S"}},
                   u"S"_s},
        LookupCase{"ExperimentalStoreBeforeReleaseStore",
                   {{Place::release, first, "RM"}, {Place::experimental, second, "ES"}},
                   u"ES"_s}),
    [](const testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

TEST(LegacyLookup, SkipsAnEarlierStoreThatCannotBeRead)
{
    TemporaryUserFolders folders;
    QDir().mkpath(PreferenceStore::filePath(PreferenceKeys::earlierProductStoreNames[0]));
    TemporaryUserFolders::storeValue(PreferenceKeys::earlierProductStoreNames[1], second, u"RS"_s);

    PreferenceStore store;
    EXPECT_EQ(LegacyPreferenceLookup::storedString(store, PreferenceKeys::selectedPresetID), u"RS"_s);
}

TEST(LegacyLookup, DataPassesOverOtherKindsAndIsCopiedAsData)
{
    TemporaryUserFolders folders;
    constexpr auto firstList = "Marlune.CustomPresets.v1"_L1;
    constexpr auto secondList = "Sovanto.CustomPresets.v1"_L1;
    TemporaryUserFolders::storeValue(PreferenceKeys::standardStoreName, firstList, u"[]"_s);
    TemporaryUserFolders::storeValue(PreferenceKeys::standardStoreName, secondList, QByteArray("[1]"));

    PreferenceStore store;
    EXPECT_EQ(LegacyPreferenceLookup::storedData(store, PreferenceKeys::customPresets), QByteArray("[1]"));
    EXPECT_EQ(store.data("TAVRO.CustomPresets.v1"_L1), QByteArray("[1]"));
}

TEST(LegacyLookup, ABooleanStoredAsANumberCountsAndIsCopiedAsABoolean)
{
    TemporaryUserFolders folders;
    TemporaryUserFolders::storeValue(PreferenceKeys::standardStoreName, "Marlune.LaunchAtLogin.v1"_L1, 0);

    PreferenceStore store;
    EXPECT_EQ(LegacyPreferenceLookup::storedBool(store, PreferenceKeys::launchAtLogin), false);
    EXPECT_EQ(store.string("TAVRO.LaunchAtLogin.v1"_L1), u"false"_s);
}

} // namespace
