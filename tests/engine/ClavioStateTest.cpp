#include "engine/ClavioState.h"
#include "engine/MidiNoteEngine.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <limits>

namespace {

using nlohmann::json;

TEST(ClavioStateCoding, EmptyObjectAndNullsGiveDefaults)
{
    EXPECT_EQ(ClavioStateCoding::decode(json::object()).state, ClavioState{});
    const auto decoded = ClavioStateCoding::decode(json::parse(R"({"chordMode": null, "velocity": null})"));
    EXPECT_EQ(decoded.state, ClavioState{});
}

TEST(ClavioStateCoding, RoundTripWritesEveryMember)
{
    const json encoded = ClavioStateCoding::encode(ClavioState{});
    EXPECT_EQ(encoded.size(), 23u);
    EXPECT_EQ(encoded["chordMode"], "Off");
    EXPECT_EQ(encoded["smoothVoicing"], false);
    EXPECT_EQ(encoded["smoothCenter"], 64);
    EXPECT_EQ(encoded["showInversions"], false);
    EXPECT_EQ(encoded["keyboardLayout"], "QWERTZ");
    EXPECT_EQ(ClavioStateCoding::decode(json::parse(encoded.dump())).state, ClavioState{});

    ClavioState custom;
    custom.scaleName = "Dorian";
    custom.chordMode = ChordMode::eleventh;
    custom.keyboardLayout = KeyboardLayoutKind::qwerty;
    custom.holdMode = true;
    custom.strumMilliseconds = -30;
    custom.rootSemitone = std::numeric_limits<std::int64_t>::min();
    custom.baseMidiC = std::numeric_limits<std::int64_t>::max();
    custom.melodyChannel = 5;
    custom.program = 41;
    custom.smoothVoicing = true;
    custom.smoothCenter = 50;
    custom.showInversions = true;
    EXPECT_EQ(ClavioStateCoding::decode(json::parse(ClavioStateCoding::encode(custom).dump())).state, custom);
}

// A record written before the melody channel and the program were kept
// plays as it did: the melody half on the MIDI Channel, program 0.
TEST(ClavioStateCoding, EarlierRecordsTakeTheDefaultsOfLaterMembers)
{
    json earlier = ClavioStateCoding::encode(ClavioState{});
    earlier.erase("melodyChannel");
    earlier.erase("program");
    earlier["midiChannel"] = 4;
    earlier["splitModeEnabled"] = true;
    const auto decoded = ClavioStateCoding::decode(earlier).state;
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->melodyChannel, 0);
    EXPECT_EQ(decoded->program, 0);
    EXPECT_EQ(decoded->playingChannels(), std::vector<int>{4});
}

// A later version may write members this one does not know.
TEST(ClavioStateCoding, UnknownMembersAreIgnored)
{
    json later = ClavioStateCoding::encode(ClavioState{});
    later["aSwitchOfTheFuture"] = true;
    later["aMemberOfTheFuture"] = json::object({{"nested", 1}});
    EXPECT_EQ(ClavioStateCoding::decode(later).state, ClavioState{});
}

struct BadMember {
    std::string json;
    std::string member;
};

class RejectedMembers : public testing::TestWithParam<BadMember> {};

TEST_P(RejectedMembers, FailTheWholeDecodeNamingTheMember)
{
    const auto result = ClavioStateCoding::decode(json::parse(GetParam().json));
    EXPECT_FALSE(result.state.has_value());
    EXPECT_NE(result.error.find("\"" + GetParam().member + "\""), std::string::npos) << result.error;
}

INSTANTIATE_TEST_SUITE_P(Table, RejectedMembers,
                         testing::Values(BadMember{R"({"holdMode": 1})", "holdMode"},
                                         BadMember{R"({"chordMode": "triad"})", "chordMode"},
                                         BadMember{R"({"chordMode": "Thirteenth"})", "chordMode"},
                                         BadMember{R"({"keyboardLayout": "AZERTY"})", "keyboardLayout"},
                                         BadMember{R"({"keyboardLayout": "qwerty"})", "keyboardLayout"},
                                         BadMember{R"({"velocity": "100"})", "velocity"},
                                         BadMember{R"({"smoothVoicing": 1})", "smoothVoicing"},
                                         BadMember{R"({"smoothCenter": "E4"})", "smoothCenter"},
                                         BadMember{R"({"showInversions": "yes"})", "showInversions"},
                                         BadMember{R"({"velocity": 1.5})", "velocity"},
                                         BadMember{R"({"midiChannel": 9223372036854775808})", "midiChannel"},
                                         BadMember{R"({"scaleName": 3})", "scaleName"},
                                         BadMember{R"({"splitModeEnabled": "true"})", "splitModeEnabled"},
                                         BadMember{R"({"maxChordNotes": [8]})", "maxChordNotes"}));

TEST(ClavioStateCoding, ValuesAreStoredUnbounded)
{
    const auto decoded = ClavioStateCoding::decode(
        json::parse(R"({"velocity": 500, "midiChannel": 0, "unknownMember": [1, 2], "scaleName": "major",
                        "humanizeVelocity": 2.0})"));
    ASSERT_TRUE(decoded.state);
    EXPECT_EQ(decoded.state->velocity, 500);
    EXPECT_EQ(decoded.state->midiChannel, 0);
    EXPECT_EQ(decoded.state->humanizeVelocity, 2);
    EXPECT_EQ(decoded.state->clampedChannel(), 1);
    EXPECT_FALSE(ClavioStateCoding::decode(json::array()).state);

    ClavioState lowerCaseName;
    lowerCaseName.scaleName = "major";
    ClavioState properName;
    properName.scaleName = "Major";
    EXPECT_NE(lowerCaseName, properName);
}

// Every integer member at the extremes of 64 bits decodes, and then plays
// through the whole engine without overflow (the sanitizer build checks it).
class ExtremeIntegers : public testing::TestWithParam<std::int64_t> {};

TEST_P(ExtremeIntegers, DecodeAndPlay)
{
    const std::int64_t value = GetParam();
    json object = json::object();
    for (const char* name : {"rootSemitone", "baseMidiC", "globalOctaveOffset", "velocity", "humanizeVelocity",
                             "strumMilliseconds", "voicingComplexity", "maxChordNotes", "midiChannel",
                             "bassOctaveDown", "melodyOctaveOffset"})
        object[name] = value;
    object["bassNoteEnabled"] = true;
    object["splitModeEnabled"] = true;
    const auto decoded = ClavioStateCoding::decode(json::parse(object.dump()));
    ASSERT_TRUE(decoded.state) << decoded.error;
    EXPECT_EQ(decoded.state->baseMidiC, value);

    for (const auto mode : ChordModes::allCases) {
        for (const bool smartHold : {false, true}) {
            auto state = *decoded.state;
            state.chordMode = mode;
            state.smartHoldMode = smartHold;
            MidiNoteEngine engine(KeyboardLayout::scaleRowsQWERTZ());
            for (const char* key : {"y", "a", "q", "1", "\u00b4"}) {
                for (const auto& event : engine.keyDown(key, state)) {
                    EXPECT_GE(event.note, 0);
                    EXPECT_LE(event.note, 127);
                    EXPECT_GE(event.channel, 1);
                    EXPECT_LE(event.channel, 16);
                    if (event.type == EventType::noteOn) {
                        EXPECT_GE(event.velocity, 1);
                        EXPECT_LE(event.velocity, 127);
                    }
                }
            }
            engine.activeChordNotes(state);
            for (const char* key : {"y", "a", "q", "1", "\u00b4"})
                engine.keyUp(key, state);
            engine.panic();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Limits, ExtremeIntegers,
                         testing::Values(std::numeric_limits<std::int64_t>::min(),
                                         std::numeric_limits<std::int64_t>::max(), std::int64_t{-1},
                                         std::int64_t{0}));

TEST(ChordMode, RawValuesAndThirds)
{
    EXPECT_EQ(ChordModes::fromRawValue("Seventh"), ChordMode::seventh);
    EXPECT_EQ(ChordModes::fromRawValue("seventh"), std::nullopt);
    EXPECT_EQ(ChordModes::stackedThirds(ChordMode::triad), 3);
    EXPECT_EQ(ChordModes::stackedThirds(ChordMode::eleventh), 6);
}
}
