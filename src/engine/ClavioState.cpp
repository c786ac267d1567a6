#include "engine/ClavioState.h"

#include "engine/Clamp.h"
#include "engine/PerformanceThresholds.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>

int ClavioState::clampedChannel() const
{
    return clampedInt(midiChannel, 1, MidiChannels::count);
}

int ClavioState::clampedMelodyChannel() const
{
    if (melodyChannel < 1 || melodyChannel > MidiChannels::count)
        return clampedChannel();
    return static_cast<int>(melodyChannel);
}

std::vector<int> ClavioState::playingChannels() const
{
    std::vector<int> channels{clampedChannel()};
    if (splitModeEnabled && clampedMelodyChannel() != channels.front())
        channels.push_back(clampedMelodyChannel());
    return channels;
}

namespace {

using nlohmann::json;

struct DecodeFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const char* member, const char* expected)
{
    throw DecodeFailure(std::string("member \"") + member + "\" must be " + expected);
}

// Yields the member, or nothing when it is absent or null.
const json* member(const json& object, const char* name)
{
    const auto it = object.find(name);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

void readInteger(const json& object, const char* name, std::int64_t& field)
{
    const json* value = member(object, name);
    if (!value)
        return;
    if (value->is_number_integer() && !value->is_number_unsigned()) {
        field = value->get<std::int64_t>();
        return;
    }
    if (value->is_number_unsigned()) {
        const auto unsignedValue = value->get<std::uint64_t>();
        if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            fail(name, "a 64-bit integer");
        field = static_cast<std::int64_t>(unsignedValue);
        return;
    }
    if (value->is_number_float()) {
        // A number written as 3.0 is still the integer 3; 3.5 is not.
        const double number = value->get<double>();
        constexpr double limit = 9223372036854775808.0; // 2^63
        if (std::trunc(number) == number && number >= -limit && number < limit) {
            field = static_cast<std::int64_t>(number);
            return;
        }
    }
    fail(name, "an integer");
}

void readBoolean(const json& object, const char* name, bool& field)
{
    if (const json* value = member(object, name)) {
        if (!value->is_boolean())
            fail(name, "true or false");
        field = value->get<bool>();
    }
}

const std::string* readString(const json& object, const char* name)
{
    const json* value = member(object, name);
    if (!value)
        return nullptr;
    if (!value->is_string())
        fail(name, "a string");
    return value->get_ptr<const std::string*>();
}

} // namespace

namespace ClavioStateCoding {

json encode(const ClavioState& s)
{
    json object = json::object();
    object["rootSemitone"] = s.rootSemitone;
    object["scaleName"] = s.scaleName;
    object["baseMidiC"] = s.baseMidiC;
    object["globalOctaveOffset"] = s.globalOctaveOffset;
    object["velocity"] = s.velocity;
    object["humanizeVelocity"] = s.humanizeVelocity;
    object["strumMilliseconds"] = s.strumMilliseconds;
    object["voicingComplexity"] = s.voicingComplexity;
    object["maxChordNotes"] = s.maxChordNotes;
    object["midiChannel"] = s.midiChannel;
    object["chordMode"] = std::string(ChordModes::rawValue(s.chordMode));
    object["holdMode"] = s.holdMode;
    object["smartHoldMode"] = s.smartHoldMode;
    object["bassNoteEnabled"] = s.bassNoteEnabled;
    object["bassOctaveDown"] = s.bassOctaveDown;
    object["splitModeEnabled"] = s.splitModeEnabled;
    object["melodyOctaveOffset"] = s.melodyOctaveOffset;
    object["keyboardLayout"] = std::string(KeyboardLayoutKinds::rawValue(s.keyboardLayout));
    object["melodyChannel"] = s.melodyChannel;
    object["program"] = s.program;
    object["smoothVoicing"] = s.smoothVoicing;
    object["smoothCenter"] = s.smoothCenter;
    object["showInversions"] = s.showInversions;
    return object;
}

DecodeResult decode(const json& object)
{
    if (!object.is_object())
        return {std::nullopt, "settings must be a JSON object"};
    ClavioState s;
    try {
        readInteger(object, "rootSemitone", s.rootSemitone);
        if (const auto* name = readString(object, "scaleName"))
            s.scaleName = *name;
        readInteger(object, "baseMidiC", s.baseMidiC);
        readInteger(object, "globalOctaveOffset", s.globalOctaveOffset);
        readInteger(object, "velocity", s.velocity);
        readInteger(object, "humanizeVelocity", s.humanizeVelocity);
        readInteger(object, "strumMilliseconds", s.strumMilliseconds);
        readInteger(object, "voicingComplexity", s.voicingComplexity);
        readInteger(object, "maxChordNotes", s.maxChordNotes);
        readInteger(object, "midiChannel", s.midiChannel);
        if (const auto* raw = readString(object, "chordMode")) {
            const auto mode = ChordModes::fromRawValue(*raw);
            if (!mode)
                fail("chordMode", "one of \"Off\", \"Triad\", \"Seventh\", \"Ninth\", \"Eleventh\"");
            s.chordMode = *mode;
        }
        readBoolean(object, "holdMode", s.holdMode);
        readBoolean(object, "smartHoldMode", s.smartHoldMode);
        readBoolean(object, "bassNoteEnabled", s.bassNoteEnabled);
        readInteger(object, "bassOctaveDown", s.bassOctaveDown);
        readBoolean(object, "splitModeEnabled", s.splitModeEnabled);
        readInteger(object, "melodyOctaveOffset", s.melodyOctaveOffset);
        if (const auto* raw = readString(object, "keyboardLayout")) {
            const auto kind = KeyboardLayoutKinds::fromRawValue(*raw);
            if (!kind)
                fail("keyboardLayout", "\"QWERTZ\" or \"QWERTY\"");
            s.keyboardLayout = *kind;
        }
        readInteger(object, "melodyChannel", s.melodyChannel);
        readInteger(object, "program", s.program);
        readBoolean(object, "smoothVoicing", s.smoothVoicing);
        readInteger(object, "smoothCenter", s.smoothCenter);
        readBoolean(object, "showInversions", s.showInversions);
    } catch (const DecodeFailure& failure) {
        return {std::nullopt, failure.what()};
    }
    return {s, {}};
}

} // namespace ClavioStateCoding
