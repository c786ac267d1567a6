#include "JackServerCheck.h"
#include "JackTestPeer.h"
#include "ManualScheduler.h"
#include "midi/backends/jack/JackMidiBackend.h"
#include "midi/MidiOutputManager.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

// The built-in sound at a real JACK server (scripts/with-jack, at the
// period TAVRO_JACK_PERIOD gives): a peer records "TAVRO:Sound L" beside
// "TAVRO Out" in the same cycles, so each note's sound is measured in
// frames from the frame its MIDI message left at.

namespace {

using namespace std::chrono_literals;

const std::string peerName = "tavro-sound-peer";
const std::string soundfont = "/usr/share/sounds/sf3/default-GM.sf3";
constexpr auto arrival = 5000ms;
constexpr double rate = 48000.0;
// FluidSynth starts what it is told at its next block of 64 frames.
constexpr std::int64_t synthBlock = 64;
constexpr std::int64_t fewFrames = 4;
// Far below anything a note sounds at, far above rounding.
constexpr float silence = 1e-4f;

// A square wave, which sounds from its first frame; the piano's sample
// starts quietly, some 300 frames in.
constexpr int squareLead = 80;

NoteEvent note(EventType type, int number, int velocity = 100)
{
    return {type, number, velocity, 1, "a"};
}

std::optional<std::size_t> firstSoundingFrame(const std::vector<float>& samples, std::size_t from = 0)
{
    for (std::size_t i = from; i < samples.size(); ++i) {
        if (std::abs(samples[i]) > silence)
            return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> lastSoundingFrame(const std::vector<float>& samples)
{
    for (std::size_t i = samples.size(); i > 0; --i) {
        if (std::abs(samples[i - 1]) > silence)
            return i - 1;
    }
    return std::nullopt;
}

// The frequency of the spectrum's peak between 50 Hz and 2 kHz, in steps of
// a tenth of a hertz around the strongest of the whole hertz.
double peakFrequency(const std::vector<float>& samples)
{
    const auto magnitude = [&](double frequency) {
        const double step = 2 * std::numbers::pi * frequency / rate;
        double re = 0;
        double im = 0;
        const auto n = static_cast<double>(samples.size());
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / n);
            re += hann * samples[i] * std::cos(step * static_cast<double>(i));
            im += hann * samples[i] * std::sin(step * static_cast<double>(i));
        }
        return re * re + im * im;
    };
    const auto strongest = [&](double from, double to, double step) {
        double best = from;
        double bestMagnitude = -1;
        for (double frequency = from; frequency <= to; frequency += step) {
            if (const double m = magnitude(frequency); m > bestMagnitude) {
                best = frequency;
                bestMagnitude = m;
            }
        }
        return best;
    };
    const double coarse = strongest(50, 2000, 2);
    return strongest(coarse - 2, coarse + 2, 0.1);
}

// Where a note starts within a chord already sounding: a step of 16 frames
// far louder than the 256 frames before it, longer than a period of the
// lowest note. The steps within 3 ms after an onset are that note's attack.
std::vector<std::size_t> onsets(const std::vector<float>& samples)
{
    constexpr std::size_t step = 16;
    constexpr std::size_t window = 256;
    const auto attack = static_cast<std::size_t>(rate * 0.003);
    const auto loudest = [&](std::size_t from, std::size_t to) {
        float peak = 0;
        for (std::size_t i = from; i < to; ++i)
            peak = std::max(peak, std::abs(samples[i]));
        return peak;
    };
    std::vector<std::size_t> found;
    for (std::size_t start = 0; start + step <= samples.size(); start += step) {
        const float level = loudest(start, start + step);
        if (level > silence && level > 1.6f * loudest(start > window ? start - window : 0, start) &&
            (found.empty() || start - found.back() > attack))
            found.push_back(start);
    }
    return found;
}

} // namespace

class JackSoundTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aNoteSoundsFromItsMidiFrame();
    void strumNotesSoundAtTheirOwnFrames();
    void aHeldA4SoundsAt440Hz();
    void silenceFollows_data();
    void silenceFollows();

private:
    // The frame of the first message of `bytes` at the peer's MIDI input.
    std::optional<jack_nframes_t> midiFrame(std::uint8_t status, int data1 = -1) const;
    std::int64_t framesAfter(jack_nframes_t from, const JackTestPeer::AudioRecording& recording,
                             std::size_t index) const
    {
        return static_cast<std::int32_t>(recording.firstFrame + static_cast<jack_nframes_t>(index) - from);
    }
    void record(std::chrono::milliseconds duration);

    ManualScheduler scheduler_;
    std::unique_ptr<JackTestPeer> peer_;
    std::unique_ptr<MidiOutputManager> manager_;
};

void JackSoundTest::initTestCase()
{
    TAVRO_REQUIRE_JACK_SERVER();
}

void JackSoundTest::init()
{
    peer_ = std::make_unique<JackTestPeer>(peerName);
    QVERIFY(peer_->isOpen());
    QVERIFY(peer_->addInput("midi"));
    QVERIFY(peer_->addAudioInput("left"));
    manager_ = std::make_unique<MidiOutputManager>(std::make_unique<JackMidiBackend>(), scheduler_);
    BuiltInSound* const sound = manager_->builtInSound();
    QVERIFY(sound != nullptr);
    std::optional<BuiltInSound::Loaded> loaded;
    sound->switchOn(soundfont, [&](const BuiltInSound::Loaded& result) { loaded = result; });
    QTRY_VERIFY_WITH_TIMEOUT(loaded.has_value(), 10000);
    QCOMPARE(loaded->problem, QString());
    QVERIFY(!loaded->instruments.empty());
    QVERIFY(peer_->connectFrom("TAVRO:TAVRO Out", "midi", 5s));
    QVERIFY(peer_->connectFrom("TAVRO:Sound L", "left", 5s));
    QVERIFY(peer_->waitForConnection("midi", arrival));
    QVERIFY(peer_->waitForConnection("left", arrival));
}

void JackSoundTest::cleanup()
{
    manager_.reset();
    peer_.reset();
}

std::optional<jack_nframes_t> JackSoundTest::midiFrame(std::uint8_t status, int data1) const
{
    for (const auto& message : peer_->messages()) {
        if (!message.bytes.empty() && message.bytes[0] == status &&
            (data1 < 0 || (message.bytes.size() > 1 && message.bytes[1] == data1)))
            return message.frame;
    }
    return std::nullopt;
}

void JackSoundTest::record(std::chrono::milliseconds duration)
{
    peer_->recordAudio(static_cast<std::size_t>(rate * static_cast<double>(duration.count()) / 1000));
}

void JackSoundTest::aNoteSoundsFromItsMidiFrame()
{
    manager_->sendProgramChange(1, squareLead);
    record(300ms);
    manager_->send({note(EventType::noteOn, 69)}, 0);
    QVERIFY(peer_->waitForRecording(arrival));
    const auto sent = midiFrame(0x90, 69);
    QVERIFY(sent.has_value());
    const auto recording = peer_->recording("left");
    const auto onset = firstSoundingFrame(recording.samples);
    QVERIFY2(onset.has_value(), "the note never sounded");
    const std::int64_t delay = framesAfter(*sent, recording, *onset);
    QVERIFY2(delay >= 0 && delay <= synthBlock + fewFrames,
             qPrintable(QStringLiteral("the note sounded %1 frames after its message").arg(delay)));
    // The recording stamps the cycle as the message was stamped, so that
    // the two compare on one clock.
    const auto& noteOn = *std::ranges::find(peer_->messages(), *sent, &JackTestPeer::Message::frame);
    const auto cycle = std::ranges::find(recording.cycles, noteOn.cycleFrame, &JackTestPeer::Cycle::firstFrame);
    QVERIFY(cycle != recording.cycles.end());
    QCOMPARE(cycle->arrivalMicroseconds, noteOn.arrivalMicroseconds);
}

// At any period, however long: the later notes are not played at the start
// of the cycle they fall in.
void JackSoundTest::strumNotesSoundAtTheirOwnFrames()
{
    constexpr int strum = 5;
    manager_->sendProgramChange(1, squareLead);
    record(400ms);
    // Each note some four times as loud as the one before, so that its
    // start stands out of the chord.
    manager_->send({note(EventType::noteOn, 60, 20), note(EventType::noteOn, 64, 40),
                    note(EventType::noteOn, 67, 64), note(EventType::noteOn, 72, 127)},
                   strum);
    QVERIFY(peer_->waitForRecording(arrival));
    const auto recording = peer_->recording("left");
    const auto found = onsets(recording.samples);
    QVERIFY2(found.size() == 4, qPrintable(QStringLiteral("%1 onsets heard").arg(found.size())));
    for (std::size_t step = 1; step < 4; ++step) {
        const double spacing = static_cast<double>(found[step] - found[step - 1]) / rate * 1000;
        QVERIFY2(std::abs(spacing - strum) <= 1.4,
                 qPrintable(QStringLiteral("note %1 sounded %2 ms after the one before").arg(step).arg(spacing)));
    }
}

void JackSoundTest::aHeldA4SoundsAt440Hz()
{
    record(600ms);
    manager_->send({note(EventType::noteOn, 69)}, 0);
    QVERIFY(peer_->waitForRecording(arrival));
    auto samples = peer_->recording("left").samples;
    // The held part, past the attack.
    samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(rate / 10));
    samples.resize(16384);
    const double peak = peakFrequency(samples);
    QVERIFY2(std::abs(peak - 440.0) <= 4.4, qPrintable(QStringLiteral("the peak is at %1 Hz").arg(peak)));
}

void JackSoundTest::silenceFollows_data()
{
    QTest::addColumn<bool>("panic");
    QTest::addColumn<int>("withinMilliseconds");
    // The release of the soundfont's piano, with the pedal held through it
    // and lifted by the sweep.
    QTest::newRow("release and sweep") << false << 1500;
    QTest::newRow("panic") << true << 50;
}

// The sweep's first message is the pedal of channel 1 going up; silence is
// counted from it.
void JackSoundTest::silenceFollows()
{
    QFETCH(bool, panic);
    QFETCH(int, withinMilliseconds);
    record(2500ms);
    manager_->sendControlChange(1, 64, 127);
    manager_->send({note(EventType::noteOn, 60), note(EventType::noteOn, 64)}, 0);
    QTRY_VERIFY_WITH_TIMEOUT(midiFrame(0x90, 64).has_value(), 5000);
    if (panic) {
        manager_->sendAllNotesOff();
    } else {
        manager_->send({note(EventType::noteOff, 60), note(EventType::noteOff, 64)}, 0);
        manager_->silenceAllChannels();
    }
    QVERIFY(peer_->waitForRecording(arrival));
    const auto sweep = midiFrame(0xB0, 123);
    QVERIFY(sweep.has_value());
    const auto recording = peer_->recording("left");
    const auto last = lastSoundingFrame(recording.samples);
    QVERIFY(last.has_value());
    const double after = static_cast<double>(framesAfter(*sweep, recording, *last)) / rate * 1000;
    QVERIFY2(after <= withinMilliseconds,
             qPrintable(QStringLiteral("still sounding %1 ms after the sweep").arg(after)));
    QVERIFY2(*last + 1 < recording.samples.size(), "the recording ends before the silence");
}

QTEST_GUILESS_MAIN(JackSoundTest)
#include "JackSoundTest.moc"
