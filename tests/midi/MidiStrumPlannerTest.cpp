#include "engine/KeyIdentifier.h"
#include "midi/MidiStrumPlanner.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

NoteEvent on(int note, const std::string& key = "a")
{
    return {EventType::noteOn, note, 100, 1, key};
}

NoteEvent off(int note, const std::string& key = "a")
{
    return {EventType::noteOff, note, 0, 1, key};
}

struct StrumCase {
    std::string name;
    std::int64_t strum;
    std::vector<NoteEvent> events;
    std::vector<int> delays;
};

class StrumPlans : public testing::TestWithParam<StrumCase> {};

TEST_P(StrumPlans, GiveEachEventItsDelayInListOrder)
{
    const auto& c = GetParam();
    ASSERT_EQ(c.events.size(), c.delays.size());
    std::vector<PlannedMidiEvent> expected;
    for (std::size_t i = 0; i < c.events.size(); ++i)
        expected.push_back({c.events[i], c.delays[i]});
    EXPECT_EQ(MidiStrumPlanner::plan(c.events, c.strum), expected);
}

const std::string nul = KeyIdentifier::none();

INSTANTIATE_TEST_SUITE_P(
    Table, StrumPlans,
    testing::Values(
        StrumCase{"BassNoteSoundsWithTheFirst", 20, {on(36), on(60), on(64), on(67)}, {0, 0, 20, 40}},
        StrumCase{"NegativeStrumReverses", -20, {on(36), on(60), on(64), on(67)}, {0, 40, 20, 0}},
        StrumCase{"TriadWithoutBass", 20, {on(60), on(64), on(67)}, {0, 20, 40}},
        StrumCase{"ZeroStrum", 0, {off(50), on(60), on(64), on(67)}, {0, 0, 0, 0}},
        StrumCase{"StepClampedTo50", 80, {on(60), on(64), on(67)}, {0, 50, 100}},
        StrumCase{"NegativeStepClampedTo50", -80, {on(60), on(64), on(67)}, {100, 50, 0}},
        StrumCase{"HugeStoredStrum", std::numeric_limits<std::int64_t>::min(), {on(60), on(64)}, {50, 0}},
        StrumCase{"SingleNote", 30, {on(60)}, {0}},
        StrumCase{"FourthApart", 30, {on(60), on(65)}, {0, 30}},
        StrumCase{"FourthApartReversed", -30, {on(60), on(65)}, {30, 0}},
        StrumCase{"OctaveBelowIsBass", 10, {on(48), on(60), on(64)}, {0, 0, 10}},
        StrumCase{"ElevenBelowIsNoBass", 10, {on(49), on(60), on(64)}, {0, 10, 20}},
        StrumCase{"BassListedLast", 20, {on(60), on(64), on(36)}, {0, 20, 0}},
        StrumCase{"NoteOffsAmongNoteOns", 10, {on(60), off(50), on(64), off(40)}, {0, 0, 10, 0}},
        StrumCase{"KeysStrumSideBySide", 10, {on(60, "a"), on(62, "s"), on(64, "a"), on(65, "s")}, {0, 0, 10, 10}},
        StrumCase{"NoKeyIsNeverDelayed", 20, {on(60, nul), on(64, nul), on(67, nul)}, {0, 0, 0}},
        StrumCase{"NoEvents", 20, {}, {}}),
    [](const testing::TestParamInfo<StrumCase>& info) { return info.param.name; });

} // namespace
