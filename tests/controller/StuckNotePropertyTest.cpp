#include "JackControllerFixture.h"

#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

namespace {

using namespace std::chrono_literals;

// Counts what the peer heard per port, channel and note. A note-off that
// arrives before its note-on (a strummed note-on that outlived its release)
// drives a count below zero; a note-on of a note that sounds already (two
// keys sharing it) drives it above one, and the first of its note-offs would
// silence it for both; a note left on keeps it above zero at the end. More
// notes sounding at once than Max Notes allows is a problem as well, found
// at the note-on: a lower limit releases what sounded under the old one.
// The sustain pedal is down at a port and channel from its press until a
// lift arrives there.
class NoteLedger {
public:
    void hear(const std::vector<JackTestPeer::Message>& messages, std::int64_t maxNotes)
    {
        for (const auto& [port, message, arrival, frame, cycleFrame] : messages) {
            const int kind = message[0] & 0xF0;
            if (kind == 0xB0 && message[1] == 64) {
                const std::pair<std::string, int> pedal{port, (message[0] & 0x0F) + 1};
                if (message[2] >= 64)
                    pedalsDown_.insert(pedal);
                else
                    pedalsDown_.erase(pedal);
                continue;
            }
            if (kind != 0x80 && kind != 0x90)
                continue;
            const bool noteOn = kind == 0x90 && message[2] > 0;
            const Note note{port, (message[0] & 0x0F) + 1, message[1]};
            int& count = counts_[note];
            count += noteOn ? 1 : -1;
            sounding_ += noteOn ? (count == 1) : -(count == 0);
            if (noteOn && maxNotes > 0 && sounding_ > maxNotes)
                problems_ << sounding_ << " notes at once over " << maxNotes << "; ";
            if (count < 0)
                problems_ << "note-off before note-on: " << describe(note) << "; ";
            if (count > 1)
                problems_ << "struck twice: " << describe(note) << "; ";
        }
    }

    std::string problems() const
    {
        std::ostringstream text(problems_.str(), std::ios::ate);
        for (const auto& [note, count] : counts_) {
            if (count > 0)
                text << "stuck: " << describe(note) << "; ";
        }
        for (const auto& [port, channel] : pedalsDown_)
            text << "pedal down: " << port << " channel " << channel << "; ";
        return text.str();
    }

private:
    using Note = std::tuple<std::string, int, int>;

    static std::string describe(const Note& note)
    {
        const auto& [port, channel, number] = note;
        return port + " channel " + std::to_string(channel) + " note " + std::to_string(number);
    }

    std::map<Note, int> counts_;
    std::set<std::pair<std::string, int>> pedalsDown_;
    std::int64_t sounding_ = 0;
    std::ostringstream problems_;
};

class StuckNotes : public JackControllerFixture {
protected:
    void SetUp() override
    {
        JackControllerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        TAVROPreset latched{"P2", "Latched strum", majorTriads(), false};
        latched.state.midiChannel = 2;
        latched.state.strumMilliseconds = 20;
        latched.state.smartHoldMode = true;
        latched.state.bassNoteEnabled = true;
        controller().presetLibrary()->upsertPreset(latched);
        synth_ = addDestination("synth");
    }

    // Between "TAVRO Out" and a destination chosen in the settings.
    void switchOutput(bool toSynth)
    {
        if (toSynth)
            selectDestination(synth_, "synth");
        else
            selectDestination(0, "in");
    }

    // One random step of a performance: keys, settings, presets, the MIDI
    // Output, panics and the clock moving on.
    void randomStep(std::mt19937& random, std::set<std::string>& held)
    {
        // With the keys beside the notes: sustain, octave and melody octave,
        // velocity and program.
        static const std::vector<std::string> keys{"a", "s", "d", "k", "l", "q", "w", "1", "z", "<",
                                                   " ", "\u2190", "\u2192", "\u21e7\u2192", "\u2191", "\u21df"};
        const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
        auto& c = controller();
        auto& s = settings();
        switch (pick(21)) {
        case 0: case 1: case 2: case 3: case 4: case 5: {
            const auto& key = keys[static_cast<std::size_t>(pick(static_cast<int>(keys.size())))];
            held.insert(key);
            c.handleKeyDown(QString::fromStdString(key));
            break;
        }
        case 6: case 7: case 8: case 9:
            if (!held.empty()) {
                auto it = held.begin();
                std::advance(it, pick(static_cast<int>(held.size())));
                c.handleKeyUp(QString::fromStdString(*it));
                held.erase(it);
            }
            break;
        case 10:
            if (pick(2))
                s.setMidiChannel(1 + pick(3));
            else
                s.setMelodyChannel(pick(4));
            break;
        case 11: s.setKeyboardLayout(pick(2) ? "QWERTY" : "QWERTZ"); break;
        case 12: s.setScaleName(pick(2) ? "Major" : "Blues Minor"); break;
        case 13: s.setHoldBinding(pick(2)); break;
        case 14: s.setSmartHoldBinding(pick(2)); break;
        case 15: s.setSplitModeBinding(pick(2)); break;
        case 16: s.setBassNoteEnabled(pick(2)); break;
        case 17: s.setStrumMilliseconds(std::vector<int>{-30, 0, 20, 45}[static_cast<std::size_t>(pick(4))]); break;
        case 18:
            switch (pick(5)) {
            case 0: s.setChordComplexityBinding(std::vector<int>{0, 30, 50, 70, 85, 95}[static_cast<std::size_t>(pick(6))]); break;
            case 1: c.presetLibrary()->setSelectedPresetID(pick(2) ? "P2" : "default"); break;
            case 2: c.panic(); break;
            case 3: switchOutput(pick(2)); break;
            default: c.allNotesOff(); break;
            }
            break;
        case 19: s.setMaxChordNotes(std::vector<int>{0, 2, 3, 4}[static_cast<std::size_t>(pick(4))]); break;
        default:
            clock().advanceBy(std::chrono::milliseconds(pick(60)));
            break;
        }
    }

private:
    quint32 synth_ = 0;
};

TEST_F(StuckNotes, EveryNoteThatStartsStopsOnceKeysAndLatchesAreReleased)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        std::set<std::string> held;
        NoteLedger ledger;
        for (int step = 0; step < 80; ++step) {
            randomStep(random, held);
            ledger.hear(receivedAtPorts(), settings().state().maxChordNotes);
        }
        for (const auto& key : held)
            controller().handleKeyUp(QString::fromStdString(key));
        settings().setHoldBinding(false);
        settings().setSmartHoldBinding(false);
        clock().advanceBy(1s);
        ledger.hear(receivedAtPorts(), settings().state().maxChordNotes);
        EXPECT_EQ(ledger.problems(), "") << "seed " << seed;
        // The next seed starts from silence and the default preset.
        controller().presetLibrary()->setSelectedPresetID("default");
        settings().setState(majorTriads());
        controller().allNotesOff();
        received();
    }
}
}
