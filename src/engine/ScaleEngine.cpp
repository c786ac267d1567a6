#include "engine/ScaleEngine.h"

#include "engine/Clamp.h"
#include "engine/ClavioState.h"

#include <algorithm>
#include <array>
#include <cstdlib>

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

// The letters C D E F G A B, by index 0..6, and the pitch class of each.
constexpr std::array<int, 7> letterPitches{0, 2, 4, 5, 7, 9, 11};

// Every name a note of a key can take, by letter and accidental + 2: a key
// spelled with the fewer accidentals never needs more than two either way.
constexpr std::array<std::array<std::string_view, 5>, 7> letterNames{{
    {"Cbb", "Cb", "C", "C#", "C##"},
    {"Dbb", "Db", "D", "D#", "D##"},
    {"Ebb", "Eb", "E", "E#", "E##"},
    {"Fbb", "Fb", "F", "F#", "F##"},
    {"Gbb", "Gb", "G", "G#", "G##"},
    {"Abb", "Ab", "A", "A#", "A##"},
    {"Bbb", "Bb", "B", "B#", "B##"},
}};

// Semitones a letter is raised (+) or lowered (-) to sound a pitch class.
int accidental(int letter, int pitchClass)
{
    return ScaleEngine::pitchClass(pitchClass - letterPitches[static_cast<std::size_t>(letter)] + 6) - 6;
}

// The letter of a white key's pitch class, or -1 for a black key.
int letterOf(int pitchClass)
{
    const auto* found = std::find(letterPitches.begin(), letterPitches.end(), pitchClass);
    return found == letterPitches.end() ? -1 : static_cast<int>(found - letterPitches.begin());
}

// The seven-note scale whose letters name a scale's notes: the scale itself,
// or the key it is drawn from.
const std::vector<int>& letteredScale(std::string_view name)
{
    if (name == "Chromatic" || name == "Major Pentatonic")
        return ScaleEngine::scale("Major").intervals;
    if (name == "Minor Pentatonic" || name == "Blues Minor")
        return ScaleEngine::scale("Natural Minor").intervals;
    return ScaleEngine::scale(name).intervals;
}

// The scale whose notes make the key signature; the raised tones of the
// harmonic and melodic minor are accidentals of their own.
const std::vector<int>& signatureScale(std::string_view name)
{
    if (name == "Harmonic Minor" || name == "Melodic Minor")
        return ScaleEngine::scale("Natural Minor").intervals;
    return letteredScale(name);
}

int signatureAccidentals(int rootLetter, int root, const std::vector<int>& intervals)
{
    int count = 0;
    for (std::size_t degree = 0; degree < intervals.size(); ++degree) {
        const int letter = (rootLetter + static_cast<int>(degree)) % 7;
        count += std::abs(accidental(letter, root + intervals[degree]));
    }
    return count;
}

// The root's letter: its own, or for a black key the neighbour below (a
// sharp) or above (a flat) whose key signature has fewer accidentals.
int rootLetter(int root, std::string_view scaleName, bool flatsOnTie)
{
    if (const int natural = letterOf(root); natural >= 0)
        return natural;
    const int sharpLetter = letterOf(root - 1);
    const int flatLetter = letterOf(ScaleEngine::pitchClass(root + 1));
    const auto& signature = signatureScale(scaleName);
    const int sharps = signatureAccidentals(sharpLetter, root, signature);
    const int flats = signatureAccidentals(flatLetter, root, signature);
    return flats < sharps || (flats == sharps && flatsOnTie) ? flatLetter : sharpLetter;
}

int accidentalOf(std::string_view name)
{
    int count = 0;
    for (const char mark : name.substr(1))
        count += mark == '#' ? 1 : -1;
    return count;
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

PitchNames keySpelling(std::int64_t rootSemitone, std::string_view scaleName)
{
    const int root = pitchClass(rootSemitone);
    const std::string_view name = scale(scaleName).name;
    const bool flats = preferFlats(rootSemitone, scaleName);
    PitchNames names;
    for (std::size_t pc = 0; pc < names.size(); ++pc)
        names[pc] = (flats ? flatNames : sharpNames)[pc];
    const int first = rootLetter(root, name, flats);
    const auto& lettered = letteredScale(name);
    for (std::size_t degree = 0; degree < lettered.size(); ++degree) {
        const int letter = (first + static_cast<int>(degree)) % 7;
        const int pc = pitchClass(root + lettered[degree]);
        names[static_cast<std::size_t>(pc)] =
            letterNames[static_cast<std::size_t>(letter)][static_cast<std::size_t>(accidental(letter, pc) + 2)];
    }
    return names;
}

std::string pitchName(std::int64_t midiNote, const PitchNames& names)
{
    return std::string(names[static_cast<std::size_t>(clampedNote(midiNote) % 12)]);
}

std::string noteName(std::int64_t midiNote, const PitchNames& names)
{
    const int note = clampedNote(midiNote);
    const std::string name = pitchName(note, names);
    const WideInt letterNote = static_cast<WideInt>(note) - accidentalOf(name);
    return name + std::to_string(static_cast<int>(floorDiv(letterNote, 12) - 1));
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
