#include "WindowTestFixture.h"

#include "desktop/Desktop.h"
#include "controller/KeyInputs.h"
#include "input/GlobalKeyboardController.h"
#include "input/PlatformKeyboardReaders.h"
#include "midi/backends/jack/JackMidiBackend.h"
#include "midi/backends/null/NullMidiBackend.h"
#include "ServerWindowGeometry.h"
#include "storage/AppPreferences.h"
#include "storage/PreferenceKeys.h"
#include "update/UpdateViewModel.h"

#include <QGuiApplication>

using namespace std::chrono_literals;

namespace {

std::unique_ptr<MidiBackend> backend()
{
    if (JackMidiBackend::serverAnswers())
        return std::make_unique<JackMidiBackend>();
    if (qEnvironmentVariableIsSet("TAVRO_REQUIRE_JACK"))
        qWarning("The private JACK server that scripts/with-jack started does not answer");
    return std::make_unique<NullMidiBackend>();
}

} // namespace

WindowTestFixture::WindowTestFixture(QObject* parent)
    : QObject(parent)
    , preferences_(std::make_unique<PreferenceStore>())
    , controller_(std::make_unique<PerformanceController>(backend(), clock_, *preferences_, createSystemKeyboardMap(),
                                                          createSystemKeyboardHook()))
    , models_(std::make_unique<WindowModels>(*controller_, *preferences_))
{
    peer_ = std::make_unique<JackTestPeer>("tavro-window-peer");
    peerConnected_ = peer_->isOpen() && peer_->addInput("in") && peer_->connectFrom("TAVRO:TAVRO Out", "in")
                     && peer_->waitForConnection("in", 2s);
}

WindowTestFixture::~WindowTestFixture()
{
    models_.reset();
    controller_.reset();
}

QVariantList WindowTestFixture::takeReceivedMidi()
{
    QVariantList received;
    if (!peerConnected_ || !peer_->waitForQuiet(2s))
        return received;
    for (const auto& message : peer_->messages()) {
        QVariantList bytes;
        for (const auto byte : message.bytes)
            bytes.append(byte);
        received.append(QVariant(bytes));
    }
    peer_->clear();
    return received;
}

void WindowTestFixture::advanceClock(int milliseconds)
{
    clock_.advanceBy(std::chrono::milliseconds(milliseconds));
}

void WindowTestFixture::typeEscape()
{
    keyboard_.type(XTestKeyboard::escape);
}

void WindowTestFixture::typeKey(int keyCode)
{
    keyboard_.type(static_cast<std::uint8_t>(keyCode));
}

void WindowTestFixture::pressKey(int keyCode)
{
    keyboard_.press(static_cast<std::uint8_t>(keyCode));
}

void WindowTestFixture::releaseKey(int keyCode)
{
    keyboard_.release(static_cast<std::uint8_t>(keyCode));
}

bool WindowTestFixture::addPeerInput(const QString& port)
{
    return peer_->addInput(port.toStdString());
}

void WindowTestFixture::removePeerInput(const QString& port)
{
    peer_->removeInput(port.toStdString());
}

QString WindowTestFixture::peerPortName(const QString& port) const
{
    return QString::fromStdString(peer_->fullName(port.toStdString()));
}

void WindowTestFixture::clickOnScreen(QPointF point)
{
    pointer_.click(point.toPoint());
}

QRect WindowTestFixture::geometryOnServer(QWindow* window) const
{
    return window ? ServerWindowGeometry::of(*window) : QRect();
}

QWindow* WindowTestFixture::windowTitled(const QString& title) const
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->title() == title)
            return window;
    }
    return nullptr;
}

void WindowTestFixture::recordHotkey(const QString& key, int keyCode, qint64 modifiers)
{
    controller_->keyInputs()->globalPlayHotkey()->setRecorded(key, keyCode, HotkeyModifiers(modifiers));
}

bool WindowTestFixture::isTourCompletedInPreferences() const
{
    return AppPreferences::isTutorialCompleted(*preferences_);
}

void WindowTestFixture::forgetTourSeen()
{
    preferences_->setBool(PreferenceKeys::tutorialCompleted.name, false);
}

QString WindowTestFixture::aspectRatio(QWindow* window) const
{
    const auto ratio = window ? Desktop::aspectRatio(*window) : std::nullopt;
    return ratio ? QStringLiteral("%1:%2").arg(ratio->width()).arg(ratio->height()) : QString();
}

QObject* WindowTestFixture::updateModel(const QStringList& releaseNotes)
{
    AvailableUpdate update;
    update.installedVersion = "1.2.0";
    update.manifest.version = "1.2.1";
    for (const auto& note : releaseNotes)
        update.manifest.releaseNotes.push_back(note.toStdString());
    return new UpdateViewModel(std::move(update), updates_, this);
}

void WindowTestFixture::restartGlobalPlay(const QString& sessionType)
{
    GlobalKeyboardController& globalPlay = *controller_->keyInputs()->globalKeyboard();
    globalPlay.stop();
    qputenv("XDG_SESSION_TYPE", sessionType.toUtf8());
    globalPlay.start();
    qunsetenv("XDG_SESSION_TYPE");
}
