#include "ControllerFixture.h"
#include "JackControllerFixture.h"
#include "midi/backends/null/NullMidiBackend.h"
#include "NamedPipe.h"
#include "storage/AppPreferences.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <functional>

namespace {

using namespace std::chrono_literals;

bool waitFor(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 10000);
}

} // namespace

// Without JACK there is no sound to switch on, and the window says why.
class BuiltInSoundWithoutJackTest : public ControllerFixture {};

TEST_F(BuiltInSoundWithoutJackTest, theSwitchIsDisabledWithTheReason)
{
    startController(std::make_unique<NullMidiBackend>());
    BuiltInSoundControl& sound = *controller().sound();
    EXPECT_FALSE(sound.isAvailable());
    EXPECT_EQ(sound.unavailableReason(), "Needs a JACK server");
    sound.setOn(true);
    EXPECT_FALSE(sound.isOn());
    EXPECT_FALSE(sound.isNobodyListening());
}

class BuiltInSoundTest : public JackControllerFixture {
protected:
    BuiltInSoundControl& sound() { return *controller().sound(); }
};

TEST_F(BuiltInSoundTest, playsTheSystemSoundfontAndRemembersTheChoices)
{
    sound().setOn(true);
    sound().setVolume(0.5);
    ASSERT_TRUE(waitFor([&] { return !sound().instruments().isEmpty(); }));
    EXPECT_EQ(sound().problem(), QString());
    sound().setInstrument(80);
    const AppPreferences::Sound kept = AppPreferences::loadSound(preferences());
    EXPECT_EQ(kept, (AppPreferences::Sound{true, AppPreferences::systemSoundfont, 0.5, 80}));
}

TEST_F(BuiltInSoundTest, givesAChosenInstrumentUpForWhatProgramChangesChoose)
{
    sound().setInstrument(80);
    sound().setInstrument(-1);
    EXPECT_EQ(sound().instrument(), -1);
    EXPECT_EQ(AppPreferences::loadSound(preferences()).instrument, std::nullopt);
}

// Only while nobody hears TAVRO at all: "TAVRO Out" unheard, no destination
// chosen, the sound off.
TEST_F(BuiltInSoundTest, tellsWhenNobodyIsListening)
{
    EXPECT_FALSE(sound().isNobodyListening());
    stopListeningToVirtualSource();
    EXPECT_TRUE(sound().isNobodyListening());
    sound().setOn(true);
    EXPECT_FALSE(sound().isNobodyListening());
}

struct HostileSoundfont {
    const char* name;
    // Makes the file in the folder and returns its path.
    std::function<QString(const QString& folder)> make;
    QString problem;
};

void PrintTo(const HostileSoundfont& soundfont, std::ostream* out)
{
    *out << soundfont.name;
}

class RefusedSoundfontTest : public BuiltInSoundTest, public testing::WithParamInterface<HostileSoundfont> {};

// The soundfont's problem is the sound's alone: MIDI goes on as before.
TEST_P(RefusedSoundfontTest, isAProblemOfTheSoundWhileMidiPlaysOn)
{
    const QString folder = folders().home() + "/soundfonts";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = GetParam().make(folder);
    NamedPipe pipe(folder + "/pipe.sf2", 2s);
    const QString midiStatus = controller().midi()->statusText();
    sound().chooseSoundfont(path);
    ASSERT_TRUE(waitFor([&] { return !sound().problem().isEmpty(); }));
    EXPECT_EQ(sound().problem(), GetParam().problem);
    EXPECT_FALSE(pipe.readerWaited());
    EXPECT_EQ(controller().midi()->statusText(), midiStatus);
    controller().handleKeyDown("a");
    EXPECT_EQ(receivedWhileRunning(3, 2s).size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, RefusedSoundfontTest,
    testing::Values(
        HostileSoundfont{"missing", [](const QString& folder) { return folder + "/gone.sf2"; },
                         "The soundfont file is missing."},
        HostileSoundfont{"pipe", [](const QString& folder) { return folder + "/pipe.sf2"; },
                         "The soundfont is not a regular file."},
        HostileSoundfont{"folder", [](const QString& folder) { return folder; },
                         "The soundfont is not a regular file."},
        HostileSoundfont{"device", [](const QString&) { return QStringLiteral("/dev/zero"); },
                         "The soundfont is not a regular file."},
        HostileSoundfont{"not a soundfont",
                         [](const QString& folder) {
                             QFile file(folder + "/notes.sf2");
                             file.open(QIODevice::WriteOnly);
                             file.write("RIFF....sfbk but nothing after");
                             return file.fileName();
                         },
                         "The soundfont file is damaged or not a soundfont."}),
    [](const testing::TestParamInfo<HostileSoundfont>& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });
