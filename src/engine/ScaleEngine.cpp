#include "engine/ScaleEngine.h"

#include "engine/Clamp.h"
#include "engine/ClavioState.h"

#include <array>

namespace {

constexpr std::array<const char*, 12> sharpNames{"C", "C#", "D", "D#", "E", "F",
                                                 "F#", "G", "G#", "A", "A#", "B"};
constexpr std::array<const char*, 12> flatNames{"C", "Db", "D", "Eb", "E", "F",
                                                "Gb", "G", "Ab", "A", "Bb", "B"};

bool isMinorFamily(std::string_view name)
{
    for (const char* minor : {"Natural Minor", "Harmonic Minor", "Melodic Minor", "Dorian", "Phrygian",
                              "Locrian", "Minor Pentatonic", "Blues Minor"}) {
        if (name == minor)
            return true;
    }
    return false;
}

WideInt floorDiv(WideInt a, WideInt b)
{
    WideInt q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

} // namespace

namespace ScaleEngine {

const std::vector<ScaleDefinition>& scales()
{
    static const std::vector<ScaleDefinition> table{
        {"Chromatic", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"Major", {0, 2, 4, 5, 7, 9, 11}},
        {"Natural Minor", {0, 2, 3, 5, 7, 8, 10}},
        {"Harmonic Minor", {0, 2, 3, 5, 7, 8, 11}},
        {"Melodic Minor", {0, 2, 3, 5, 7, 9, 11}},
        {"Dorian", {0, 2, 3, 5, 7, 9, 10}},
        {"Phrygian", {0, 1, 3, 5, 7, 8, 10}},
        {"Lydian", {0, 2, 4, 6, 7, 9, 11}},
        {"Mixolydian", {0, 2, 4, 5, 7, 9, 10}},
        {"Locrian", {0, 1, 3, 5, 6, 8, 10}},
        {"Major Pentatonic", {0, 2, 4, 7, 9}},
        {"Minor Pentatonic", {0, 3, 5, 7, 10}},
        {"Blues Minor", {0, 3, 5, 6, 7, 10}},
    };
    return table;
}

const ScaleDefinition& scale(std::string_view named)
{
    for (const auto& definition : scales()) {
        if (definition.name == named)
            return definition;
    }
    return scales().front();
}

int pitchClass(std::int64_t value)
{
    const auto remainder = static_cast<int>(value % 12);
    return remainder < 0 ? remainder + 12 : remainder;
}

std::string pitchName(std::int64_t midiNote, bool preferFlats)
{
    const int note = clampedNote(midiNote);
    return (preferFlats ? flatNames : sharpNames)[static_cast<std::size_t>(note % 12)];
}

std::string noteName(std::int64_t midiNote, bool preferFlats)
{
    const int note = clampedNote(midiNote);
    return pitchName(note, preferFlats) + std::to_string(note / 12 - 1);
}

bool preferFlats(std::int64_t rootSemitone, std::string_view scaleName)
{
    const int r = pitchClass(rootSemitone);
    if (isMinorFamily(scaleName))
        return !(r == 1 || r == 4 || r == 6 || r == 11);
    if (scaleName == "Mixolydian")
        return true;
    return r == 1 || r == 3 || r == 5 || r == 6 || r == 8 || r == 10;
}

int scaleStepNote(const KeyPosition& position, const ClavioState& state, const ScaleDefinition& scale,
                  std::int64_t stepOffset, std::int64_t extraOctaves)
{
    const auto n = static_cast<WideInt>(scale.intervals.size());
    if (n == 0)
        return clampedNote(state.baseMidiC);
    const WideInt step = static_cast<WideInt>(position.indexInRow) + stepOffset;
    const WideInt octave = floorDiv(step, n);
    const auto degree = static_cast<std::size_t>(step - octave * n);
    const WideInt octaves = static_cast<WideInt>(position.rowOctaveOffset) + octave +
                            state.globalOctaveOffset + extraOctaves;
    const WideInt note = static_cast<WideInt>(state.baseMidiC) + state.rootSemitone +
                         scale.intervals[degree] + 12 * octaves;
    return clampedNote(note);
}

} // namespace ScaleEngine
