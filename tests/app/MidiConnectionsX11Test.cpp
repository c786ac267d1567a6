#include "controller/PerformanceController.h"
#include "JackTestPeer.h"
#include "ShellFixture.h"
#include "storage/AppPreferences.h"

#include <QTest>

#include <algorithm>
#include <memory>

namespace {

const std::string virtualSource = "TAVRO:TAVRO Out";
const std::string outputPort = "TAVRO:TAVRO MIDI Out";

// What a fresh start would read.
AppPreferences::MidiConnections storedConnections()
{
    return AppPreferences::loadMidiConnections(PreferenceStore());
}

// A synth started beside TAVRO, with one MIDI input.
std::unique_ptr<JackTestPeer> startSynth()
{
    auto synth = std::make_unique<JackTestPeer>("Synth");
    EXPECT_TRUE(synth->isOpen());
    EXPECT_TRUE(synth->addInput("in"));
    return synth;
}

bool isFedByTavro(const JackTestPeer& synth, const std::string& from = virtualSource)
{
    const jack_port_t* const port = jack_port_by_name(synth.client(), from.c_str());
    return port != nullptr && jack_port_connected_to(port, synth.fullName("in").c_str());
}

const AppPreferences::MidiConnections toSynth{{"TAVRO Out", {"Synth:in"}}};

// TAVRO on the test's JACK server, started and quit as a user would.
class KeptConnections : public ShellFixture {};

TEST_F(KeptConnections, ComeBackAfterARestart)
{
    const auto synth = startSynth();
    ASSERT_TRUE(start());
    EXPECT_FALSE(isFedByTavro(*synth));
    ASSERT_TRUE(synth->connectFrom(virtualSource, "in"));
    EXPECT_TRUE(QTest::qWaitFor([] { return storedConnections() == toSynth; }));

    ASSERT_TRUE(start());
    EXPECT_TRUE(isFedByTavro(*synth));
}

TEST_F(KeptConnections, AreMadeWhenThePeerAppearsOrReturns)
{
    AppPreferences::saveMidiConnections(storedPreferences(), toSynth);
    ASSERT_TRUE(start());
    auto synth = startSynth();
    EXPECT_TRUE(QTest::qWaitFor([&] { return isFedByTavro(*synth); }));

    // A synth that quits ends the connection without removing it.
    synth.reset();
    synth = startSynth();
    EXPECT_TRUE(QTest::qWaitFor([&] { return isFedByTavro(*synth); }));
    EXPECT_EQ(storedConnections(), toSynth);
}

TEST_F(KeptConnections, RemovedByHandAreForgotten)
{
    AppPreferences::saveMidiConnections(storedPreferences(), toSynth);
    const auto synth = startSynth();
    ASSERT_TRUE(start());
    ASSERT_TRUE(isFedByTavro(*synth));
    ASSERT_EQ(jack_disconnect(synth->client(), virtualSource.c_str(), synth->fullName("in").c_str()), 0);
    EXPECT_TRUE(QTest::qWaitFor([] { return storedConnections().empty(); }));
    EXPECT_FALSE(isFedByTavro(*synth));

    ASSERT_TRUE(start());
    EXPECT_FALSE(isFedByTavro(*synth));
}

TEST_F(KeptConnections, TheChosenDestinationIsChosenAgainWhenItIsThere)
{
    auto synth = startSynth();
    ASSERT_TRUE(start());
    MidiOutputManager* midi = shell().controller().midi();
    const auto synthEntry = std::find_if(midi->destinations().begin(), midi->destinations().end(),
                                         [](const MidiDestination& d) { return d.name == u"Synth:in"; });
    ASSERT_NE(synthEntry, midi->destinations().end());
    midi->setSelectedDestinationID(synthEntry->id);
    const AppPreferences::MidiConnections chosen{{"TAVRO MIDI Out", {"Synth:in"}}};
    EXPECT_TRUE(QTest::qWaitFor([&] { return storedConnections() == chosen; }));

    // Started again before the synth, TAVRO plays through its virtual source
    // until the synth is there.
    synth.reset();
    ASSERT_TRUE(start());
    midi = shell().controller().midi();
    EXPECT_EQ(midi->selectedDestinationID(), 0u);
    synth = startSynth();
    EXPECT_TRUE(QTest::qWaitFor([&] { return isFedByTavro(*synth, outputPort); }));
    EXPECT_NE(midi->selectedDestinationID(), 0u);

    // Choosing the virtual source again is kept as well.
    midi->setSelectedDestinationID(0);
    EXPECT_TRUE(QTest::qWaitFor([] { return storedConnections().empty(); }));
    ASSERT_TRUE(start());
    EXPECT_EQ(shell().controller().midi()->selectedDestinationID(), 0u);
    EXPECT_FALSE(isFedByTavro(*synth, outputPort));
}

TEST_F(KeptConnections, AreLeftToASessionManager)
{
    AppPreferences::saveMidiConnections(storedPreferences(), toSynth);
    qputenv("NSM_URL", "osc.udp://localhost:7000/");
    const auto synth = startSynth();
    const bool started = start();
    qunsetenv("NSM_URL");
    ASSERT_TRUE(started);
    EXPECT_FALSE(isFedByTavro(*synth));
}

} // namespace
