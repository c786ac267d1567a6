#include "JackControllerFixture.h"

#include "backends/jack/JackMidiBackend.h"

using namespace std::chrono_literals;

void JackControllerFixture::SetUp()
{
    if (!JackMidiBackend::serverAnswers()) {
        if (qEnvironmentVariableIsSet("TAVRO_REQUIRE_JACK"))
            FAIL() << "The private JACK server that scripts/with-jack started does not answer";
        GTEST_SKIP() << "No JACK server answers; scripts/test runs these tests against a private one";
    }
    peer_ = std::make_unique<JackTestPeer>("tavro-controller-peer");
    ASSERT_TRUE(peer_->isOpen());
    ASSERT_TRUE(peer_->addInput("in"));
    startController(std::make_unique<JackMidiBackend>());
    ASSERT_TRUE(peer_->connectFrom("TAVRO:TAVRO Out", "in", 5s));
    ASSERT_TRUE(peer_->waitForConnection("in", 2s));
    controller().setState(majorTriads());
}

void JackControllerFixture::TearDown()
{
    ControllerFixture::TearDown();
    peer_.reset();
}

std::vector<JackControllerFixture::Bytes> JackControllerFixture::received()
{
    EXPECT_TRUE(peer_->waitForQuiet(2s));
    std::vector<Bytes> bytes;
    for (const auto& message : peer_->messages())
        bytes.push_back(message.bytes);
    peer_->clear();
    return bytes;
}

ClavioState JackControllerFixture::majorTriads()
{
    ClavioState state;
    state.scaleName = "Major";
    state.keyboardLayout = KeyboardLayoutKind::qwerty;
    state.chordMode = ChordMode::triad;
    state.humanizeVelocity = 0;
    return state;
}
