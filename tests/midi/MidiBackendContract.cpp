#include "MidiBackendContract.h"

using namespace std::chrono_literals;

char* toString(const std::vector<MidiTestPeer::Message>& messages)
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

NoteEvent MidiBackendContract::noteEvent(EventType type, int note, int velocity, int channel, const std::string& key)
{
    return {type, note, velocity, channel, key};
}

NoteEvent MidiBackendContract::on(int note, const std::string& key)
{
    return noteEvent(EventType::noteOn, note, 100, 1, key);
}

NoteEvent MidiBackendContract::off(int note, const std::string& key)
{
    return noteEvent(EventType::noteOff, note, 0, 1, key);
}

MidiBackendContract::Message MidiBackendContract::at(const std::string& port, std::vector<std::uint8_t> bytes)
{
    return {port, std::move(bytes)};
}

MidiBackendContract::Message MidiBackendContract::onAt(const std::string& port, int note)
{
    return at(port, {0x90, static_cast<std::uint8_t>(note), 100});
}

MidiBackendContract::Message MidiBackendContract::offAt(const std::string& port, int note)
{
    return at(port, {0x80, static_cast<std::uint8_t>(note), 0});
}

MidiBackendContract::Messages MidiBackendContract::sweepAt(const std::string& port)
{
    Messages sweep;
    for (std::uint8_t channel = 0; channel < 16; ++channel) {
        for (const std::uint8_t controller : {64, 123, 120})
            sweep.push_back(at(port, {static_cast<std::uint8_t>(0xB0 + channel), controller, 0}));
    }
    return sweep;
}

// The peer's ports come first, so the manager's first list already holds
// them.
void MidiBackendContract::init()
{
    peer_ = openPeer();
    QVERIFY(peer_->isOpen());
    QVERIFY(peer_->addInput("virtual"));
    QVERIFY(peer_->addInput("dest"));
    manager_ = std::make_unique<MidiOutputManager>(openBackend(), scheduler_);
    QCOMPARE(manager_->statusText(), QStringLiteral("Virtual output active"));
    QVERIFY(peer_->connectFrom("TAVRO:TAVRO Out", "virtual", 5s));
    QVERIFY(peer_->waitForConnection("virtual", arrival));
}

void MidiBackendContract::cleanup()
{
    manager_.reset();
    peer_.reset();
}

quint32 MidiBackendContract::destinationId(const std::string& name) const
{
    for (const auto& destination : manager_->destinations()) {
        if (destination.name == QString::fromStdString(name))
            return destination.id;
    }
    return 0;
}

std::optional<QString> MidiBackendContract::nameOf(quint32 id) const
{
    for (const auto& destination : manager_->destinations()) {
        if (destination.id == id)
            return destination.name;
    }
    return std::nullopt;
}

void MidiBackendContract::selectPeerPort(const std::string& port)
{
    const quint32 id = destinationId(peer_->fullName(port));
    QVERIFY(id != 0);
    manager_->setSelectedDestinationID(id);
    QVERIFY(peer_->waitForConnection(port, arrival));
}

void MidiBackendContract::encodesEventsWithClamps_data()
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

void MidiBackendContract::encodesEventsWithClamps()
{
    QFETCH(NoteEvent, event);
    QFETCH(std::vector<std::uint8_t>, bytes);
    manager_->send({event}, 0);
    QVERIFY(peer_->waitForMessages(1, arrival));
    QCOMPARE(peer_->messages(), Messages{at("virtual", bytes)});
}

void MidiBackendContract::routesThroughVirtualSourceOrSelectedDestinationNeverBoth()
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

void MidiBackendContract::sweepSilencesAllChannelsInOrder()
{
    selectPeerPort("dest");
    manager_->sendAllNotesOff();
    QVERIFY(peer_->waitForMessages(48, arrival));
    QVERIFY(peer_->waitForQuiet(arrival));
    QCOMPARE(peer_->messages(), sweepAt("dest"));
    QCOMPARE(manager_->statusText(), QStringLiteral("Panic sent"));
}

// The strums here leave on the backend's timeline: the manager's own clock
// never moves, so a later note that arrives was held by the backend.
void MidiBackendContract::strummedChordArrivesInPlannedOrder_data()
{
    QTest::addColumn<int>("strum");
    QTest::addColumn<Messages>("immediate");
    QTest::addColumn<Messages>("delayed");
    QTest::newRow("upwards") << 20 << Messages{offAt("dest", 50), onAt("dest", 36), onAt("dest", 60)}
                             << Messages{onAt("dest", 64), onAt("dest", 67)};
    QTest::newRow("downwards") << -20 << Messages{offAt("dest", 50), onAt("dest", 36), onAt("dest", 67)}
                               << Messages{onAt("dest", 64), onAt("dest", 60)};
}

void MidiBackendContract::strummedChordArrivesInPlannedOrder()
{
    QFETCH(int, strum);
    QFETCH(Messages, immediate);
    QFETCH(Messages, delayed);
    selectPeerPort("dest");
    manager_->send({off(50, "s"), on(36), on(60), on(64), on(67)}, strum);
    Messages all = immediate;
    all.insert(all.end(), delayed.begin(), delayed.end());
    QVERIFY(peer_->waitForMessages(all.size(), arrival));
    QVERIFY(peer_->waitForQuiet(arrival));
    QCOMPARE(peer_->messages(), all);
}

// The note-offs of a strum cut short: what has sounded is released, what
// still waits never sounds. A last strum, due after the note taken back
// would have been, shows that it never came.
void MidiBackendContract::releaseDuringStrumNeverSoundsTheCancelledNotes()
{
    selectPeerPort("dest");
    manager_->send({on(60), on(64), on(67)}, 30);
    QVERIFY(peer_->waitForMessages(2, arrival));
    scheduler_.advanceBy(30ms);
    manager_->send({off(60), off(64), off(67)}, 30);
    manager_->send({on(72), on(76)}, 200);
    scheduler_.advanceBy(1s);
    QVERIFY(peer_->waitForMessages(6, arrival));
    QVERIFY(peer_->waitForQuiet(arrival));
    QCOMPARE(peer_->messages(), (Messages{onAt("dest", 60), onAt("dest", 64), offAt("dest", 60), offAt("dest", 64),
                                          onAt("dest", 72), onAt("dest", 76)}));
}

// The panic, and TAVRO closing its MIDI client, while the later notes of a
// strum wait: none of them sounds after it. A last strum, due after them,
// shows that they never came.
void MidiBackendContract::panicOrCloseTakesBackTheWaitingNotes_data()
{
    QTest::addColumn<bool>("close");
    QTest::newRow("panic") << false;
    QTest::newRow("close") << true;
}

void MidiBackendContract::panicOrCloseTakesBackTheWaitingNotes()
{
    QFETCH(bool, close);
    manager_->send({on(60), on(64), on(67)}, 100);
    QVERIFY(peer_->waitForMessages(1, arrival));
    Messages expected{onAt("virtual", 60)};
    if (close) {
        manager_.reset();
        manager_ = std::make_unique<MidiOutputManager>(openBackend(), scheduler_);
        QVERIFY(peer_->connectFrom("TAVRO:TAVRO Out", "virtual", 5s));
        QVERIFY(peer_->waitForConnection("virtual", arrival));
    } else {
        manager_->sendAllNotesOff();
        const Messages sweep = sweepAt("virtual");
        expected.insert(expected.end(), sweep.begin(), sweep.end());
    }
    manager_->send({on(72), on(76)}, 300);
    expected.insert(expected.end(), {onAt("virtual", 72), onAt("virtual", 76)});
    QVERIFY(peer_->waitForMessages(expected.size(), arrival));
    QVERIFY(peer_->waitForQuiet(arrival));
    QCOMPARE(peer_->messages(), expected);
}

// The id belongs to the port's name on the system: it survives the port
// going away and coming back.
void MidiBackendContract::destinationListFollowsAPeerPort()
{
    QVERIFY(peer_->addInput("synth"));
    const std::string name = peer_->fullName("synth");
    QTRY_VERIFY_WITH_TIMEOUT(destinationId(name) != 0, 5000);
    const quint32 id = destinationId(name);

    peer_->removeInput("synth");
    QTRY_COMPARE_WITH_TIMEOUT(nameOf(id), std::optional<QString>(), 5000);

    QVERIFY(peer_->addInput("synth"));
    QTRY_COMPARE_WITH_TIMEOUT(destinationId(name), id, 5000);
}

// Nothing is heard while the chosen port is away, on either port: the choice
// stays, says so, and plays again when the port returns.
void MidiBackendContract::aChosenDestinationThatGoesAwayStaysChosenAndIsToldAbout()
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
    QCOMPARE(manager_->statusText(), QStringLiteral("Output missing: notes lost"));

    QVERIFY(peer_->addInput("synth"));
    QTRY_VERIFY_WITH_TIMEOUT(manager_->isSelectedDestinationAvailable(), 5000);
    QVERIFY(peer_->waitForConnection("synth", arrival));
    manager_->send({on(62)}, 0);
    QVERIFY(peer_->waitForMessages(1, arrival));
    QVERIFY(peer_->waitForQuiet(arrival));
    QCOMPARE(peer_->messages(), Messages{onAt("synth", 62)});
    QCOMPARE(manager_->statusText(), QStringLiteral("Note On D4"));
}
