#include "midi/NoteHolders.h"

#include <gtest/gtest.h>

namespace {

NoteEvent on(int note, const std::string& key, int channel = 1)
{
    return {EventType::noteOn, note, 100, channel, key};
}

NoteEvent off(int note, const std::string& key, int channel = 1)
{
    return {EventType::noteOff, note, 0, channel, key};
}

struct HoldersCase {
    const char* name;
    std::int64_t maxNotes;
    NoteHolders::Events events;
    NoteHolders::Events expected;
};

void PrintTo(const HoldersCase& c, std::ostream* out)
{
    *out << c.name;
}

class Holders : public testing::TestWithParam<HoldersCase> {};

TEST_P(Holders, CarryTheEventsToTheWire)
{
    const auto& c = GetParam();
    NoteHolders holders;
    EXPECT_EQ(holders.apply(c.events, {c.maxNotes, std::nullopt}), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Holders,
    testing::Values(
        // The output clamps both onto note 127 of channel 16.
        HoldersCase{"NotesTheWireClampsTogetherShareACount", 0,
                    {on(130, "a", 17), on(127, "s", 16), off(130, "a", 17)},
                    {on(130, "a", 17), off(130, "a", 17), on(127, "s", 16)}},
        HoldersCase{"ChannelsHoldTheirOwnNotes", 0, {on(60, "a", 1), on(60, "s", 2), off(60, "a", 1)},
                    {on(60, "a", 1), on(60, "s", 2), off(60, "a", 1)}},
        HoldersCase{"ANoteOffNobodyHoldsStillGoesOut", 0, {off(60, "a")}, {off(60, "a")}},
        HoldersCase{"AStrikeAgainEndsNothingElse", 2, {on(60, "a"), on(64, "a"), on(60, "s")},
                    {on(60, "a"), on(64, "a"), off(60, "a"), on(60, "s")}},
        HoldersCase{"ANoteTheLimitEndedSendsNoSecondNoteOff", 1, {on(60, "a"), on(64, "s"), off(60, "a")},
                    {on(60, "a"), off(60, "a"), on(64, "s")}}),
    [](const testing::TestParamInfo<HoldersCase>& info) { return std::string(info.param.name); });

} // namespace
