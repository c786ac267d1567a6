#include "JackTestPeer.h"
#include "ManualScheduler.h"
#include "MidiBackendFactory.h"
#include "MidiOutputManager.h"
#include "backends/alsa/AlsaMidiBackend.h"
#include "backends/jack/JackMidiBackend.h"

#include <QTest>

#include <memory>
#include <optional>

// Runs against the JACK server that scripts/test starts (scripts/with-jack)
// and checks what another JACK client really receives.

Q_DECLARE_METATYPE(NoteEvent)
Q_DECLARE_METATYPE(std::vector<NoteEvent>)
Q_DECLARE_METATYPE(std::vector<std::uint8_t>)
Q_DECLARE_METATYPE(std::vector<JackTestPeer::Message>)

char* toString(const std::vector<JackTestPeer::Message>& messages)
{
    QByteArray text;
    for (const auto& message : messages) {
        text += QByteArray::fromStdString(message.port) + ":";
        for (const std::uint8_t byte : message.bytes)
            text += " " + QByteArray::number(byte, 16);
        text += "; ";
    }
    return qstrdup(text.constData());
}

namespace {

using namespace std::chrono_literals;
using Message = JackTestPeer::Message;
using Messages = std::vector<Message>;

constexpr auto arrival = 2s;
const std::string peerName = "tavro-test-peer";

NoteEvent noteEvent(EventType type, int note, int velocity = 100, int channel = 1, const std::string& key = "a")
{
    return {type, note, velocity, channel, key};
}

NoteEvent on(int note, const std::string& key = "a")
{
    return noteEvent(EventType::noteOn, note, 100, 1, key);
}

NoteEvent off(int note, const std::string& key = "a")
{
    return noteEvent(EventType::noteOff, note, 0, 1, key);
}

Message at(const std::string& port, std::vector<std::uint8_t> bytes)
{
    return {port, std::move(bytes)};
}

Message onAt(const std::string& port, int note)
{
    return at(port, {0x90, static_cast<std::uint8_t>(note), 100});
}

Message offAt(const std::string& port, int note)
{
    return at(port, {0x80, static_cast<std::uint8_t>(note), 0});
}

} // namespace

class JackMidiOutputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void encodesEventsWithClamps_data();
    void encodesEventsWithClamps();
    void routesThroughVirtualSourceOrSelectedDestinationNeverBoth();
    void switchLetsWhatWasSentLeaveThroughTheOldRoute();
    void sweepSilencesAllChannelsInOrder();
    void destinationListFollowsAPeerPort();
    void destinationsAreNamedAsUsersKnowThem();
    void aChosenDestinationThatGoesAwayStaysChosenAndIsToldAbout();
    void strummedChordArrivesInPlannedOrder_data();
    void strummedChordArrivesInPlannedOrder();
    void releaseDuringStrumNeverSoundsTheCancelledNotes();
    void factoryChoosesTheBackend_data();
    void factoryChoosesTheBackend();
    void backendOpenedOnItsOwnThreadServesTheManager();

private:
    quint32 destinationId(const std::string& name) const;
    std::optional<QString> nameOf(quint32 id) const;
    void selectPeerPort(const std::string& port);

    ManualScheduler scheduler_;
    std::unique_ptr<JackTestPeer> peer_;
    std::unique_ptr<MidiOutputManager> manager_;
};

void JackMidiOutputTest::initTestCase()
{
    if (JackMidiBackend::serverAnswers())
        return;
    if (qEnvironmentVariableIsSet("TAVRO_REQUIRE_JACK"))
        QFAIL("The private JACK server that scripts/with-jack started does not answer");
    QSKIP("No JACK server answers; scripts/test runs these tests against a private one");
}

// A peer with a port fed by the virtual source and one to select; the
// manager starts after them, so its first list already holds them.
void JackMidiOutputTest::init()
{
    peer_ = std::make_unique<JackTestPeer>(peerName);
    QVERIFY(peer_->isOpen());
    QVERIFY(peer_->addInput("virtual"));
    QVERIFY(peer_->addInput("dest"));
    manager_ = std::make_unique<MidiOutputManager>(std::make_unique<JackMidiBackend>(), scheduler_);
    QCOMPARE(manager_->statusText(), QStringLiteral("Virtueller Ausgang aktiv"));
    QVERIFY(peer_->connectFrom("TAVRO:TAVRO Out", "virtual", 5s));
    QVERIFY(peer_->waitForConnection("virtual", arrival));
}

void JackMidiOutputTest::cleanup()
{
    manager_.reset();
    peer_.reset();
}

quint32 JackMidiOutputTest::destinationId(const std::string& name) const
{
    for (const auto& destination : manager_->destinations()) {
        if (destination.name == QString::fromStdString(name))
            return destination.id;
    }
    return 0;
}

std::optional<QString> JackMidiOutputTest::nameOf(quint32 id) const
{
    for (const auto& destination : manager_->destinations()) {
        if (destination.id == id)
            return destination.name;
    }
    return std::nullopt;
}

void JackMidiOutputTest::selectPeerPort(const std::string& port)
{
    const quint32 id = destinationId(peer_->fullName(port));
    QVERIFY(id != 0);
    manager_->setSelectedDestinationID(id);
    // JACK makes a new connection audible a few cycles after it is made.
    QVERIFY(peer_->waitForConnection(port, arrival));
}

void JackMidiOutputTest::encodesEventsWithClamps_data()
{
    QTest::addColumn<NoteEvent>("event");
    QTest::addColumn<std::vector<std::uint8_t>>("bytes");
    using Bytes = std::vector<std::uint8_t>;
    QTest::newRow("channel 0") << noteEvent(EventType::noteOn, 60, 100, 0) << Bytes{0x90, 60, 100};
    QTest::newRow("negative channel") << noteEvent(EventType::noteOff, 60, 64, -3) << Bytes{0x80, 60, 64};
    QTest::newRow("channel 17") << noteEvent(EventType::noteOn, 60, 100, 17) << Bytes{0x9F, 60, 100};
    QTest::newRow("note-off channel 17") << noteEvent(EventType::noteOff, 61, 64, 17) << Bytes{0x8F, 61, 64};
    QTest::newRow("middle channel") << noteEvent(EventType::noteOn, 62, 90, 10) << Bytes{0x99, 62, 90};
    QTest::newRow("note -5") << noteEvent(EventType::noteOn, -5) << Bytes{0x90, 0, 100};
    QTest::newRow("note 200") << noteEvent(EventType::noteOn, 200) << Bytes{0x90, 127, 100};
    QTest::newRow("velocity 300") << noteEvent(EventType::noteOn, 60, 300) << Bytes{0x90, 60, 127};
    QTest::newRow("velocity -1") << noteEvent(EventType::noteOn, 60, -1) << Bytes{0x90, 60, 0};
}

void JackMidiOutputTest::encodesEventsWithClamps()
{
    QFETCH(NoteEvent, event);
    QFETCH(std::vector<std::uint8_t>, bytes);
    manager_->send({event}, 0);
    QVERIFY(peer_->waitForMessages(1, arrival));
    QCOMPARE(peer_->messages(), Messages{at("virtual", bytes)});
}

void JackMidiOutputTest::routesThroughVirtualSourceOrSelectedDestinationNeverBoth()
{
    manager_->send({on(60)}, 0);
    QVERIFY(peer_->waitForMessages(1, arrival));
    selectPeerPort("dest");
    manager_->send({on(62)}, 0);
    QVERIFY(peer_->waitForMessages(2, arrival));
    manager_->setSelectedDestinationID(0);
    manager_->send({on(64)}, 0);
    QVERIFY(peer_->waitForMessages(3, arrival));
    QVERIFY(peer_->waitForQuiet(arrival));
    QCOMPARE(peer_->messages(), (Messages{onAt("virtual", 60), onAt("dest", 62), onAt("virtual", 64)}));
}

// Messages still waiting for the next cycle when the choice changes: they
// leave through the route they were sent to, and only what is sent after
// the change takes the new one.
void JackMidiOutputTest::switchLetsWhatWasSentLeaveThroughTheOldRoute()
{
    QVERIFY(peer_->addInput("other"));
    QTRY_VERIFY_WITH_TIMEOUT(destinationId(peer_->fullName("other")) != 0, 5000);
    selectPeerPort("dest");
    QVERIFY(peer_->holdNextCycle(50ms, arrival));
    manager_->send({off(60)}, 0);
    selectPeerPort("other");
    manager_->send({off(62)}, 0);
    QVERIFY(peer_->holdNextCycle(50ms, arrival));
    manager_->send({off(64)}, 0);
    manager_->setSelectedDestinationID(0);
    manager_->send({off(65)}, 0);
    QVERIFY(peer_->waitForMessages(4, arrival));
    QVERIFY(peer_->waitForQuiet(arrival));
    QCOMPARE(peer_->messages(),
             (Messages{offAt("dest", 60), offAt("other", 62), offAt("other", 64), offAt("virtual", 65)}));
}

void JackMidiOutputTest::sweepSilencesAllChannelsInOrder()
{
    selectPeerPort("dest");
    manager_->sendAllNotesOff();
    QVERIFY(peer_->waitForMessages(32, arrival));
    QVERIFY(peer_->waitForQuiet(arrival));
    Messages expected;
    for (std::uint8_t channel = 0; channel < 16; ++channel) {
        for (const std::uint8_t controller : {123, 120})
            expected.push_back(at("dest", {static_cast<std::uint8_t>(0xB0 + channel), controller, 0}));
    }
    QCOMPARE(peer_->messages(), expected);
    QCOMPARE(manager_->statusText(), QStringLiteral("Panic gesendet"));
}

// The id belongs to the port's JACK name: it survives a new display name and
// the port going away and coming back.
void JackMidiOutputTest::destinationListFollowsAPeerPort()
{
    QVERIFY(peer_->addInput("synth"));
    QTRY_VERIFY_WITH_TIMEOUT(destinationId(peer_->fullName("synth")) != 0, 5000);
    const quint32 id = destinationId(peer_->fullName("synth"));

    QVERIFY(peer_->setPrettyName("synth", "Warm Pad"));
    QTRY_COMPARE_WITH_TIMEOUT(nameOf(id), std::optional<QString>("Warm Pad"), 5000);

    peer_->removeInput("synth");
    QTRY_COMPARE_WITH_TIMEOUT(nameOf(id), std::optional<QString>(), 5000);

    QVERIFY(peer_->addInput("synth"));
    QTRY_VERIFY_WITH_TIMEOUT(nameOf(id).has_value(), 5000);
}

void JackMidiOutputTest::destinationsAreNamedAsUsersKnowThem()
{
    QVERIFY(peer_->addInput("aliased"));
    QVERIFY(peer_->setAlias("aliased", "USB Keys MIDI 1"));
    QVERIFY(peer_->addInput("pretty"));
    QVERIFY(peer_->setAlias("pretty", "alias:pretty"));
    QVERIFY(peer_->setPrettyName("pretty", "Bass Station"));
    // Registered last, so the refresh that lists it sees the names above.
    QVERIFY(peer_->addInput("marker"));
    QTRY_VERIFY_WITH_TIMEOUT(destinationId(peer_->fullName("marker")) != 0, 5000);

    QStringList names;
    for (const auto& destination : manager_->destinations())
        names << destination.name;
    const QString peer = QString::fromStdString(peerName);
    QCOMPARE(names,
             (QStringList{peer + ":virtual", peer + ":dest", "USB Keys MIDI 1", "Bass Station", peer + ":marker"}));
}

void JackMidiOutputTest::strummedChordArrivesInPlannedOrder_data()
{
    QTest::addColumn<int>("strum");
    QTest::addColumn<std::vector<JackTestPeer::Message>>("immediate");
    QTest::addColumn<std::vector<JackTestPeer::Message>>("delayed");
    QTest::newRow("upwards") << 20 << Messages{offAt("dest", 50), onAt("dest", 36), onAt("dest", 60)}
                             << Messages{onAt("dest", 64), onAt("dest", 67)};
    QTest::newRow("downwards") << -20 << Messages{offAt("dest", 50), onAt("dest", 36), onAt("dest", 67)}
                               << Messages{onAt("dest", 64), onAt("dest", 60)};
}

void JackMidiOutputTest::strummedChordArrivesInPlannedOrder()
{
    QFETCH(int, strum);
    QFETCH(std::vector<JackTestPeer::Message>, immediate);
    QFETCH(std::vector<JackTestPeer::Message>, delayed);
    selectPeerPort("dest");
    manager_->send({off(50, "s"), on(36), on(60), on(64), on(67)}, strum);
    QVERIFY(peer_->waitForMessages(immediate.size(), arrival));
    QVERIFY(peer_->waitForQuiet(arrival));
    QCOMPARE(peer_->messages(), immediate);

    scheduler_.advanceBy(40ms);
    Messages all = immediate;
    all.insert(all.end(), delayed.begin(), delayed.end());
    QVERIFY(peer_->waitForMessages(all.size(), arrival));
    QCOMPARE(peer_->messages(), all);
}

void JackMidiOutputTest::releaseDuringStrumNeverSoundsTheCancelledNotes()
{
    selectPeerPort("dest");
    manager_->send({on(60), on(64), on(67)}, 30);
    scheduler_.advanceBy(30ms);
    manager_->send({off(60), off(64), off(67)}, 30);
    scheduler_.advanceBy(1s);
    QVERIFY(peer_->waitForMessages(4, arrival));
    QVERIFY(peer_->waitForQuiet(arrival));
    QCOMPARE(peer_->messages(),
             (Messages{onAt("dest", 60), onAt("dest", 64), offAt("dest", 60), offAt("dest", 64)}));
}

void JackMidiOutputTest::factoryChoosesTheBackend_data()
{
    QTest::addColumn<QByteArray>("forced");
    QTest::addColumn<bool>("jack");
    QTest::newRow("server answers") << QByteArray() << true;
    QTest::newRow("jack forced") << QByteArray("jack") << true;
    QTest::newRow("alsa forced") << QByteArray("alsa") << false;
}

void JackMidiOutputTest::factoryChoosesTheBackend()
{
    QFETCH(QByteArray, forced);
    QFETCH(bool, jack);
    qputenv("TAVRO_MIDI_BACKEND", forced);
    const auto backend = MidiBackendFactory::create();
    qunsetenv("TAVRO_MIDI_BACKEND");
    QCOMPARE(dynamic_cast<JackMidiBackend*>(backend.get()) != nullptr, jack);
    QCOMPARE(dynamic_cast<AlsaMidiBackend*>(backend.get()) != nullptr, !jack);
}

// The factory opens the client and its ports on a thread of its own; the
// manager keeps them as they are, plays through them and hears JACK's
// notices on this thread.
void JackMidiOutputTest::backendOpenedOnItsOwnThreadServesTheManager()
{
    manager_.reset();
    MidiBackendFactory::Opening opening;
    manager_ = std::make_unique<MidiOutputManager>(opening.take(), scheduler_);
    QCOMPARE(manager_->statusText(), QStringLiteral("Virtueller Ausgang aktiv"));
    QVERIFY(peer_->connectFrom("TAVRO:TAVRO Out", "virtual", 5s));
    QVERIFY(peer_->waitForConnection("virtual", arrival));
    manager_->send({on(60)}, 0);
    QVERIFY(peer_->waitForMessages(1, arrival));

    selectPeerPort("dest");
    manager_->send({on(62)}, 0);
    QVERIFY(peer_->waitForMessages(2, arrival));
    QCOMPARE(peer_->messages(), (Messages{onAt("virtual", 60), onAt("dest", 62)}));

    QVERIFY(peer_->addInput("synth"));
    QTRY_VERIFY_WITH_TIMEOUT(destinationId(peer_->fullName("synth")) != 0, 5000);
}

// Nothing is heard while the chosen port is away, on either port: the choice
// stays, says so, and plays again when the port returns.
void JackMidiOutputTest::aChosenDestinationThatGoesAwayStaysChosenAndIsToldAbout()
{
    QVERIFY(peer_->addInput("synth"));
    QTRY_VERIFY_WITH_TIMEOUT(destinationId(peer_->fullName("synth")) != 0, 5000);
    const quint32 id = destinationId(peer_->fullName("synth"));
    selectPeerPort("synth");
    const QString name = manager_->selectedDestinationName();
    QCOMPARE(name, *nameOf(id));
    QVERIFY(manager_->isSelectedDestinationAvailable());

    peer_->removeInput("synth");
    QTRY_VERIFY_WITH_TIMEOUT(!manager_->isSelectedDestinationAvailable(), 5000);
    QCOMPARE(manager_->selectedDestinationID(), id);
    QCOMPARE(manager_->selectedDestinationName(), name);
    manager_->send({on(60)}, 0);
    QCOMPARE(manager_->statusText(), QStringLiteral("Ausgang fehlt: Noten verloren"));

    QVERIFY(peer_->addInput("synth"));
    QTRY_VERIFY_WITH_TIMEOUT(manager_->isSelectedDestinationAvailable(), 5000);
    QVERIFY(peer_->waitForConnection("synth", arrival));
    manager_->send({on(62)}, 0);
    QVERIFY(peer_->waitForMessages(1, arrival));
    QVERIFY(peer_->waitForQuiet(arrival));
    QCOMPARE(peer_->messages(), Messages{onAt("synth", 62)});
    QCOMPARE(manager_->statusText(), QStringLiteral("Note On D4"));
}

QTEST_GUILESS_MAIN(JackMidiOutputTest)
#include "JackMidiOutputTest.moc"
