#include "JackControllerFixture.h"

#include "midi/backends/jack/JackMidiBackend.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

using namespace std::chrono_literals;

void JackControllerFixture::SetUp()
{
    openPeer();
    if (IsSkipped() || HasFatalFailure())
        return;
    startController(std::make_unique<JackMidiBackend>());
    listenToVirtualSource();
    // The controller silences every channel once somebody listens; the
    // tests start after that.
    receivedWhileRunning(32, 2s);
    settings().setState(majorTriads());
}

void JackControllerFixture::TearDown()
{
    ControllerFixture::TearDown();
    peer_.reset();
}

void JackControllerFixture::openPeer()
{
    if (!JackMidiBackend::serverAnswers()) {
        if (qEnvironmentVariableIsSet("TAVRO_REQUIRE_JACK"))
            FAIL() << "The private JACK server that scripts/with-jack started does not answer";
        GTEST_SKIP() << "No JACK server answers; scripts/test runs these tests against a private one";
    }
    peer_ = std::make_unique<JackTestPeer>("tavro-controller-peer");
    ASSERT_TRUE(peer_->isOpen());
    ASSERT_TRUE(peer_->addInput("in"));
}

void JackControllerFixture::listenToVirtualSource(const std::string& port)
{
    // PipeWire's JACK layer shows a new port to others a moment later.
    ASSERT_TRUE(peer_->connectFrom("TAVRO:TAVRO Out", port, 5s));
    ASSERT_TRUE(peer_->waitForConnection(port, 2s));
}

void JackControllerFixture::stopListeningToVirtualSource(const std::string& port)
{
    ASSERT_TRUE(peer_->disconnectFrom("TAVRO:TAVRO Out", port));
    for (const QDeadlineTimer deadline(5s); !deadline.hasExpired() && controller().midi()->isVirtualSourceHeard();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_FALSE(controller().midi()->isVirtualSourceHeard());
}

std::vector<JackControllerFixture::Bytes> JackControllerFixture::received(std::size_t count)
{
    std::vector<Bytes> bytes;
    for (const auto& message : receivedAtPorts(count))
        bytes.push_back(message.bytes);
    return bytes;
}

std::vector<JackControllerFixture::Bytes> JackControllerFixture::receivedWhileRunning(
    std::size_t count, std::chrono::milliseconds timeout)
{
    for (const QDeadlineTimer deadline(timeout); !deadline.hasExpired() && peer_->messages().size() < count;)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return received();
}

JackControllerFixture::Messages JackControllerFixture::receivedAtPorts(std::size_t count)
{
    EXPECT_TRUE(peer_->waitForMessages(count, 2s));
    EXPECT_TRUE(peer_->waitForQuiet(2s));
    Messages messages = peer_->messages();
    peer_->clear();
    return messages;
}

// JACK's notice of the new port reaches the manager through the event loop.
quint32 JackControllerFixture::addDestination(const std::string& port)
{
    EXPECT_TRUE(peer_->addInput(port));
    const QString name = QString::fromStdString(peer_->fullName(port));
    for (const QDeadlineTimer deadline(5s); !deadline.hasExpired();) {
        for (const auto& destination : controller().midi()->destinations()) {
            if (destination.name == name)
                return destination.id;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    ADD_FAILURE() << "TAVRO never listed " << name.toStdString();
    return 0;
}

void JackControllerFixture::removeDestination(const std::string& port)
{
    peer_->removeInput(port);
}

void JackControllerFixture::selectDestination(quint32 id, const std::string& port)
{
    controller().midi()->setSelectedDestinationID(id);
    EXPECT_TRUE(peer_->waitForConnection(port, 2s));
}

std::string JackControllerFixture::peerPortName(const std::string& port) const
{
    return peer_->fullName(port);
}
