#include "engine/MidiNoteEngine.h"
#include "engine/NoteList.h"
#include "engine/SmoothVoicing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <random>

namespace {

using namespace std::chrono_literals;
using Notes = std::vector<int>;

ClavioState smoothTriads()
{
    ClavioState state;
    state.scaleName = "Major";
    state.chordMode = ChordMode::triad;
    state.maxChordNotes = 0;
    state.humanizeVelocity = 0;
    state.keyboardLayout = KeyboardLayoutKind::qwerty;
    state.smoothVoicing = true;
    return state;
}

// A clock the test moves by hand.
struct TestClock {
    std::chrono::steady_clock::time_point now{};
    MidiNoteEngine::Clock function()
    {
        return [this] { return now; };
    }
};

Notes noteOns(const MidiNoteEngine::Events& events)
{
    Notes notes;
    for (const auto& event : events) {
        if (event.type == EventType::noteOn)
            notes.push_back(event.note);
    }
    return notes;
}

// One step of a performance: a key tapped (pressed, then released) with the
// notes its press must play, a rest, a panic or a change of a setting.
struct Step {
    enum Kind { tap, press, rest, panic, change } kind;
    std::string key;
    Notes played;
    std::chrono::milliseconds pause{0};
};

Step tap(std::string key, Notes played)
{
    return {Step::tap, std::move(key), std::move(played)};
}
Step press(std::string key, Notes played)
{
    return {Step::press, std::move(key), std::move(played)};
}
Step rest(std::chrono::milliseconds pause)
{
    return {Step::rest, {}, {}, pause};
}
Step panic()
{
    return {Step::panic, {}, {}};
}
Step velocityChange()
{
    return {Step::change, {}, {}};
}

struct Performance {
    std::string name;
    void (*configure)(ClavioState&);
    std::vector<Step> steps;
};

void PrintTo(const Performance& performance, std::ostream* out)
{
    *out << performance.name;
}

class SmoothPerformances : public testing::TestWithParam<Performance> {};

TEST_P(SmoothPerformances, PlayTheLedVoicings)
{
    auto state = smoothTriads();
    GetParam().configure(state);
    TestClock clock;
    MidiNoteEngine engine(KeyboardLayout::scaleRowsQWERTY(), systemUniformDraw(), clock.function());
    for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
        const auto& step = GetParam().steps[i];
        switch (step.kind) {
        case Step::tap:
        case Step::press:
            EXPECT_EQ(noteOns(engine.keyDown(step.key, state)), step.played) << "step " << i << " " << step.key;
            if (step.kind == Step::tap && !state.holdMode)
                engine.keyUp(step.key, state);
            break;
        case Step::rest:
            clock.now += step.pause;
            break;
        case Step::panic:
            engine.panic();
            break;
        case Step::change:
            state.velocity -= 1;
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SmoothPerformances,
    testing::Values(
        // I-IV-V-I in C: common tones stay, the other voices step.
        Performance{"Golden", [](ClavioState&) {},
                    {tap("a", {60, 64, 67}), tap("f", {60, 65, 69}), tap("g", {59, 62, 67}), tap("a", {60, 64, 67})}},
        Performance{"Off", [](ClavioState& s) { s.smoothVoicing = false; },
                    {tap("a", {60, 64, 67}), tap("f", {65, 69, 72}), tap("g", {67, 71, 74}), tap("a", {60, 64, 67})}},
        Performance{"MinorKey",
                    [](ClavioState& s) {
                        s.rootSemitone = 9;
                        s.scaleName = "Natural Minor";
                    },
                    {tap("a", {69, 72, 76}), tap("f", {62, 65, 69}), tap("g", {64, 67, 71}), tap("a", {64, 69, 72})}},
        Performance{"Sevenths", [](ClavioState& s) { s.chordMode = ChordMode::seventh; },
                    {tap("s", {62, 65, 69, 72}), tap("g", {62, 65, 67, 71}), tap("a", {64, 67, 71, 72})}},
        // Stacked ninths fold into one octave.
        Performance{"Ninths", [](ClavioState& s) { s.chordMode = ChordMode::ninth; },
                    {tap("a", {60, 64, 67, 71, 74}), tap("f", {60, 64, 65, 67, 69}), tap("g", {59, 62, 65, 67, 69})}},
        // The limit chooses the tones (C G B, F C E), Smooth their places.
        Performance{"NoteLimit",
                    [](ClavioState& s) {
                        s.chordMode = ChordMode::seventh;
                        s.maxChordNotes = 3;
                    },
                    {tap("a", {60, 67, 71}), tap("f", {60, 64, 65})}},
        // A tenth keeps its shape and moves by octaves.
        Performance{"Spread", [](ClavioState& s) { s.voicingComplexity = 50; },
                    {tap("a", {60, 76}), tap("f", {65, 81}), tap("g", {55, 71}), tap("a", {60, 76})}},
        Performance{"IdleReset", [](ClavioState&) {},
                    {tap("a", {60, 64, 67}), tap("f", {60, 65, 69}), rest(1999ms), tap("g", {59, 62, 67}),
                     rest(2000ms), tap("a", {60, 64, 67}), tap("g", {59, 62, 67}), rest(2s), tap("f", {65, 69, 72})}},
        // A chord still sounding is no silence, however long it lasts.
        Performance{"HeldChordIsNoSilence", [](ClavioState& s) { s.holdMode = true; },
                    {press("a", {60, 64, 67}), rest(5s), press("f", {60, 65, 69})}},
        Performance{"SmartHold", [](ClavioState& s) { s.smartHoldMode = true; },
                    {tap("a", {60, 64, 67}), rest(3s), tap("f", {60, 65, 69}), tap("g", {59, 62, 67})}},
        Performance{"Panic", [](ClavioState&) {},
                    {tap("a", {60, 64, 67}), tap("f", {60, 65, 69}), panic(), tap("g", {67, 71, 74})}},
        Performance{"SettingsChange", [](ClavioState&) {},
                    {tap("a", {60, 64, 67}), velocityChange(), tap("f", {65, 69, 72}), tap("g", {62, 67, 71})}},
        // The bass stays the root below the led chord.
        Performance{"Bass", [](ClavioState& s) { s.bassNoteEnabled = true; },
                    {tap("a", {60, 64, 67, 48}), tap("f", {60, 65, 69, 41}), tap("g", {59, 62, 67, 43})}},
        // The melody keys play as they always do and lead nothing.
        Performance{"SplitMelodyUntouched", [](ClavioState& s) { s.splitModeEnabled = true; },
                    {tap("a", {60, 64, 67}), tap("q", {72}), tap("f", {60, 65, 69}), tap("w", {74}),
                     tap("g", {59, 62, 67})}},
        // The window follows the octave setting.
        Performance{"OctaveUp", [](ClavioState& s) { s.globalOctaveOffset = 1; },
                    {tap("a", {72, 76, 79}), tap("f", {72, 77, 81}), tap("g", {71, 74, 79})}}),
    [](const testing::TestParamInfo<Performance>& info) { return info.param.name; });

TEST(SmoothVoicing, CentreIsBoundedToC3ToC6)
{
    auto state = smoothTriads();
    for (const auto& [chosen, centre] : {std::pair<std::int64_t, int>{40, 48}, {48, 48}, {64, 64}, {84, 84},
                                         {INT64_MAX, 84}, {INT64_MIN, 48}}) {
        state.smoothCenter = chosen;
        EXPECT_EQ(SmoothVoicing::center(state), centre) << chosen;
    }
    state.smoothCenter = 84;
    state.globalOctaveOffset = INT64_MAX;
    EXPECT_EQ(SmoothVoicing::center(state), 127);
}

// Random performances of chord keys over many keys, scales and modes.
class SmoothProperties : public testing::Test {
protected:
    struct Played {
        std::string key;
        Notes home;
        Notes notes;
        int root;
        bool afterRest;
    };

    // Calls `check` with every press, the one before it (or none) and the
    // settings it was played with.
    template <typename Check>
    void playRandomly(Check check)
    {
        std::mt19937 random(31);
        const auto& layout = KeyboardLayout::scaleRowsQWERTY();
        const auto draw = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        for (int run = 0; run < 300; ++run) {
            auto state = smoothTriads();
            state.rootSemitone = draw(0, 11);
            state.scaleName = ScaleEngine::scales()[static_cast<std::size_t>(draw(0, 9))].name;
            state.chordMode = ChordModes::allCases[static_cast<std::size_t>(draw(1, 4))];
            state.voicingComplexity = draw(0, 1) ? draw(0, 39) : draw(40, 100);
            state.smoothCenter = draw(48, 84);
            state.maxChordNotes = draw(0, 1) ? 0 : draw(1, 6);
            TestClock clock;
            MidiNoteEngine engine(layout, systemUniformDraw(), clock.function());
            std::optional<Played> previous;
            for (int press = 0; press < 40; ++press) {
                const auto& row = layout.rows[static_cast<std::size_t>(draw(0, 3))];
                const std::string key(1, row.keys[static_cast<std::size_t>(draw(0, 9))].front());
                const auto pause = std::chrono::milliseconds(draw(0, 1) ? draw(0, 500) : draw(1500, 2500));
                clock.now += pause;
                auto single = state;
                single.chordMode = ChordMode::off;
                Played played{key, engine.notesForKey(key, state), noteOns(engine.keyDown(key, state)),
                              engine.notesForKey(key, single).front(), pause >= SmoothVoicing::idleReset};
                engine.keyUp(key, state);
                check(played, previous ? &*previous : nullptr, state);
                previous = std::move(played);
            }
        }
    }
};

TEST_F(SmoothProperties, LedCloseChordsStayInTheWindow)
{
    playRandomly([](const Played& played, const Played* previous, const ClavioState& state) {
        if (!previous || played.afterRest || state.voicingComplexity >= ChordComplexity::tenth)
            return;
        const int centre = SmoothVoicing::center(state);
        for (const int note : played.notes) {
            EXPECT_GE(note, centre - SmoothVoicing::windowReach) << played.key;
            EXPECT_LE(note, centre + SmoothVoicing::windowReach) << played.key;
        }
    });
}

TEST_F(SmoothProperties, SpreadChordsKeepTheirShapeAroundTheCentre)
{
    playRandomly([](const Played& played, const Played* previous, const ClavioState& state) {
        if (!previous || played.afterRest || state.voicingComplexity < ChordComplexity::tenth)
            return;
        ASSERT_EQ(played.notes.size(), played.home.size());
        const int shift = played.notes.front() - played.home.front();
        EXPECT_EQ(shift % 12, 0);
        for (std::size_t i = 0; i < played.notes.size(); ++i)
            EXPECT_EQ(played.notes[i] - played.home[i], shift) << played.key;
        const int centre = SmoothVoicing::center(state);
        int sum = 0;
        for (const int note : played.notes)
            sum += note;
        const int count = static_cast<int>(played.notes.size());
        EXPECT_LE(std::abs(sum - count * centre), count * SmoothVoicing::windowReach) << played.key;
    });
}

// Every root position of a chord, in close position, that lies in the
// window around `centre`.
std::vector<Notes> rootPositions(const Notes& home, int root, int centre)
{
    std::vector<int> above;
    for (const int note : home)
        above.push_back(ScaleEngine::pitchClass(note - root));
    above = sortedDistinct(above);
    std::vector<Notes> voicings;
    for (int bass = centre - SmoothVoicing::windowReach; bass + above.back() <= centre + SmoothVoicing::windowReach;
         ++bass) {
        if (ScaleEngine::pitchClass(bass - root) != 0)
            continue;
        Notes notes;
        for (const int interval : above)
            notes.push_back(bass + interval);
        voicings.push_back(std::move(notes));
    }
    return voicings;
}

// Playing the new chord in root position, wherever it fits the window, moves
// at least as far from the chord before. (Measured from the root position of
// the key itself the bound cannot hold: a key an octave away from the window
// is brought into it.) A spread chord moves as a whole, so only close chords
// are compared.
TEST_F(SmoothProperties, NoStepMovesMoreThanRootPositionWould)
{
    playRandomly([](const Played& played, const Played* previous, const ClavioState& state) {
        if (!previous || played.afterRest || state.voicingComplexity >= ChordComplexity::tenth)
            return;
        const int moved = SmoothVoicing::movement(played.notes, previous->notes);
        for (const auto& rootPosition : rootPositions(played.home, played.root, SmoothVoicing::center(state))) {
            EXPECT_LE(moved, SmoothVoicing::movement(rootPosition, previous->notes))
                << previous->key << " to " << played.key << ": " << testing::PrintToString(played.notes);
        }
    });
}

TEST_F(SmoothProperties, HomeVoicingAfterTheIdleTime)
{
    playRandomly([](const Played& played, const Played*, const ClavioState&) {
        if (played.afterRest) {
            EXPECT_EQ(played.notes, played.home) << played.key;
        }
    });
}

} // namespace
