#include "JackControllerFixture.h"

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// What the peer heard, one word a message: "+60" a note-on, "-60" a
// note-off, with "/3" for a channel other than 1.
std::string heard(const std::vector<std::vector<std::uint8_t>>& messages)
{
    std::ostringstream text;
    for (const auto& message : messages) {
        const int kind = message[0] & 0xF0;
        if (text.tellp() > 0)
            text << ' ';
        text << (kind == 0x90 && message[2] > 0 ? '+' : kind == 0x80 || kind == 0x90 ? '-' : '?')
             << int(message[1]);
        if (const int channel = (message[0] & 0x0F) + 1; channel != 1)
            text << '/' << channel;
    }
    return text.str();
}

// Steps of a performance: "+a" presses the key, "-a" lets it go, "panic"
// releases everything, "wait" lets a second pass.
class Performer {
public:
    Performer(PerformanceController& controller, ManualScheduler& clock)
        : controller_(controller), clock_(clock)
    {
    }

    void play(const std::vector<std::string>& steps)
    {
        for (const auto& step : steps) {
            if (step == "panic")
                controller_.panic();
            else if (step == "wait")
                clock_.advanceBy(1s);
            else if (step[0] == '+')
                controller_.handleKeyDown(QString::fromStdString(step.substr(1)));
            else
                controller_.handleKeyUp(QString::fromStdString(step.substr(1)));
        }
    }

private:
    PerformanceController& controller_;
    ManualScheduler& clock_;
};

// The notes sounding at the peer after each message, at most and at the end.
struct Voices {
    std::size_t most = 0;
    std::size_t atTheEnd = 0;
};

Voices voicesOf(const std::vector<std::vector<std::uint8_t>>& messages)
{
    std::map<std::pair<int, int>, int> sounding;
    Voices voices;
    for (const auto& message : messages) {
        const int kind = message[0] & 0xF0;
        const std::pair<int, int> note{message[0] & 0x0F, message[1]};
        if (kind == 0x90 && message[2] > 0)
            ++sounding[note];
        else if ((kind == 0x80 || kind == 0x90) && --sounding[note] == 0)
            sounding.erase(note);
        std::size_t count = 0;
        for (const auto& [key, holders] : sounding)
            count += static_cast<std::size_t>(std::max(holders, 0));
        voices.most = std::max(voices.most, count);
        voices.atTheEnd = count;
    }
    return voices;
}

struct SharedNotes {
    const char* name;
    bool hold;
    bool smartHold;
    bool bassNote;
    std::vector<std::string> steps;
    std::string expected;
};

void PrintTo(const SharedNotes& c, std::ostream* out)
{
    *out << c.name;
}

class SharedNotesOverJack : public JackControllerFixture, public testing::WithParamInterface<SharedNotes> {};

// Keys that share a note each hold it: the peer hears one voice per note, a
// new attack when another key strikes it, and its note-off only from the
// last key that lets go.
TEST_P(SharedNotesOverJack, SoundOneVoiceUntilTheLastHolderLetsGo)
{
    const auto& c = GetParam();
    settings().setHoldBinding(c.hold);
    settings().setSmartHoldBinding(c.smartHold);
    settings().setBassNoteEnabled(c.bassNote);
    Performer(controller(), clock()).play(c.steps);
    EXPECT_EQ(heard(received()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SharedNotesOverJack,
    testing::Values(
        SharedNotes{"TwoHeldKeys", false, false, false, {"+a", "+d", "-a", "-d"},
                    "+60 +64 +67 -64 +64 -67 +67 +71 -60 -64 -67 -71"},
        SharedNotes{"TwoLatchedChords", true, false, false, {"+a", "-a", "+d", "-d", "+a", "-a", "+d", "-d"},
                    "+60 +64 +67 -64 +64 -67 +67 +71 -60 -64 -67 -71"},
        SharedNotes{"PanicBetween", true, false, false, {"+a", "-a", "+d", "-d", "panic", "+a", "-a", "+a", "-a"},
                    "+60 +64 +67 -64 +64 -67 +67 +71 -60 -64 -67 -71 +60 +64 +67 -60 -64 -67"},
        SharedNotes{"SmartHoldChordsHeldTogether", false, true, false, {"+a", "+d", "-a", "-d", "+s", "panic"},
                    "+60 +64 +67 -64 +64 -67 +67 +71 -60 -64 -67 -71 +62 +65 +69 -62 -65 -69"},
        SharedNotes{"BassNoteDoublingAChordTone", false, false, true, {"+a", "+z", "-z", "-a"},
                    "+60 +64 +67 +48 -48 +48 +52 +55 +36 -48 -52 -55 -60 -64 -67 -36"}),
    [](const testing::TestParamInfo<SharedNotes>& info) { return std::string(info.param.name); });

// A key that strikes a note while the note-on of another key still waits
// for its strum step takes that note-on's place; a release before its own
// note-ons are due cancels those the other key does not hold.
TEST_F(SharedNotesOverJack, StrummedNoteOnsMeetTheirSharersAndAnEarlyRelease)
{
    settings().setStrumMilliseconds(30);
    controller().handleKeyDown("a");
    clock().advanceBy(10ms);
    controller().handleKeyDown("d");
    clock().advanceBy(10ms);
    controller().handleKeyUp("d");
    clock().advanceBy(1s);
    EXPECT_EQ(heard(received(3)), "+60 +64 +67");
    controller().handleKeyUp("a");
    clock().advanceBy(1s);
    EXPECT_EQ(heard(received()), "-60 -64 -67");
}

struct NoteLimit {
    const char* name;
    int maxNotes;
    bool hold;
    bool smartHold;
    bool bassNote;
    std::vector<std::string> steps;
};

void PrintTo(const NoteLimit& c, std::ostream* out)
{
    *out << c.name;
}

class MaxNotesOverJack : public JackControllerFixture, public testing::WithParamInterface<NoteLimit> {};

// Max Notes counts every note that sounds, whichever key plays it; the
// notes it ends never linger once the keys are released.
TEST_P(MaxNotesOverJack, NeverSoundMoreNotesThanTheLimit)
{
    const auto& c = GetParam();
    settings().setMaxChordNotes(c.maxNotes);
    settings().setHoldBinding(c.hold);
    settings().setSmartHoldBinding(c.smartHold);
    settings().setBassNoteEnabled(c.bassNote);
    Performer(controller(), clock()).play(c.steps);
    const auto messages = received();
    const auto voices = voicesOf(messages);
    EXPECT_EQ(voices.most, static_cast<std::size_t>(c.maxNotes)) << heard(messages);
    EXPECT_EQ(voices.atTheEnd, 0u) << heard(messages);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MaxNotesOverJack,
    testing::Values(
        NoteLimit{"TwoHeldKeys", 2, false, false, false, {"+a", "+s", "-a", "-s"}},
        NoteLimit{"ThreeLatchedChords", 2, true, false, false,
                  {"+a", "-a", "+s", "-s", "+d", "-d", "+a", "-a", "+s", "-s", "+d", "-d"}},
        NoteLimit{"HeldKeysWithTheBassNote", 4, false, false, true, {"+a", "+s", "+d", "-s", "-a", "-d"}},
        NoteLimit{"SmartHoldChordsHeldTogether", 3, false, true, true, {"+a", "+s", "+d", "-a", "-s", "-d", "panic"}},
        NoteLimit{"LatchedChordsSharingNotes", 4, true, false, false,
                  {"+a", "-a", "+d", "-d", "+h", "-h", "+d", "-d", "+a", "-a", "+h", "-h"}}),
    [](const testing::TestParamInfo<NoteLimit>& info) { return std::string(info.param.name); });

// Melody notes over a latched chord with its bass note: each one past the
// limit ends the oldest note, but the bass note only once nothing else is
// left to end.
TEST_F(MaxNotesOverJack, TheBassNoteOutlastsOlderNotes)
{
    settings().setMaxChordNotes(4);
    settings().setHoldBinding(true);
    settings().setSplitModeBinding(true);
    settings().setBassNoteEnabled(true);
    Performer(controller(), clock()).play({"+a", "-a", "+q", "+w", "+e", "+r"});
    EXPECT_EQ(heard(received()), "+60 +64 +67 +48 -60 +72 -64 +74 -67 +76 -72 +77");
}

// A second held chord turns the bass note off: the limit ends that first
// and keeps an older chord tone instead.
TEST_F(MaxNotesOverJack, ANoteReleasedAnywayMakesRoomFirst)
{
    settings().setMaxChordNotes(3);
    settings().setBassNoteEnabled(true);
    Performer(controller(), clock()).play({"+a", "+s"});
    EXPECT_EQ(heard(received()), "+60 +67 +48 -48 +62 -60 +69");
}

// The keys light and the chord is named for the notes that sound: a held
// chord whose notes the limit ended goes dark and unnamed.
TEST_F(MaxNotesOverJack, KeyLightsAndChordNameFollowWhatSounds)
{
    settings().setMaxChordNotes(3);
    Performer(controller(), clock()).play({"+a", "+s"});
    EXPECT_EQ(controller().keyHighlights()->activeKeySet(), KeyHighlights::KeySet{"s"});
    EXPECT_EQ(controller().currentChordText(), "Dm");
}

// A latched chord that the limit ended in part lights only the keys of its
// tones that still sound: the G of C major, and "a" that plays it.
TEST_F(MaxNotesOverJack, APartlyEndedChordLightsTheTonesThatSound)
{
    settings().setMaxChordNotes(4);
    settings().setHoldBinding(true);
    Performer(controller(), clock()).play({"+a", "-a", "+s", "-s"});
    EXPECT_EQ(heard(received()), "+60 +64 +67 +62 -60 +65 -64 +69");
    EXPECT_EQ(controller().keyHighlights()->highlightedKeySet(), (KeyHighlights::KeySet{"a", "f", "g", "h", "s"}));
}

} // namespace
