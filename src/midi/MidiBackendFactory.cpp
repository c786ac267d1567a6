#include "midi/MidiBackendFactory.h"

#include "midi/MidiOutputManager.h"

#include "midi/backends/alsa/AlsaMidiBackend.h"
#include "midi/backends/jack/JackMidiBackend.h"
#include "midi/backends/null/NullMidiBackend.h"

#include <QtGlobal>

namespace MidiBackendFactory {

namespace {

// What the null backend asks each time the output manager tries again. A
// JACK server that does not answer counts as none, and the user learns why.
NullMidiBackend::Found answeringSystem()
{
    auto jack = std::make_unique<JackMidiBackend>();
    if (jack->openOnRunningServer(MidiOutputManager::names))
        return jack;
    if (AlsaMidiBackend::sequencerAnswers())
        return std::make_unique<AlsaMidiBackend>();
    if (auto hanging = JackMidiBackend::hangingServer())
        return *hanging;
    return nullptr;
}

constexpr const char* environmentVariable = "TAVRO_MIDI_BACKEND";

} // namespace

bool isBackendName(QByteArrayView name)
{
    return name == "jack" || name == "alsa";
}

std::unique_ptr<MidiBackend> create()
{
    return Opening().take();
}

QByteArray forcedByEnvironment()
{
    const QByteArray forced = qgetenv(environmentVariable);
    return isBackendName(forced) ? forced : QByteArray();
}

QString environmentProblem()
{
    const QByteArray forced = qgetenv(environmentVariable);
    if (forced.isEmpty() || isBackendName(forced))
        return {};
    return QStringLiteral("%1 takes jack or alsa, not \"%2\"; TAVRO uses the first of them that answers.")
        .arg(QLatin1String(environmentVariable), QString::fromLocal8Bit(forced));
}

// The JACK backend is made here, so that its notices reach this thread; only
// the server's work runs on the other one.
Opening::Opening(QByteArray forced) : forced_(std::move(forced))
{
    if (forced_ == "alsa")
        return;
    jack_ = std::make_unique<JackMidiBackend>();
    thread_ = std::jthread([this] { jackAnswered_ = jack_->openOnRunningServer(MidiOutputManager::names); });
}

Opening::~Opening() = default;

std::unique_ptr<MidiBackend> Opening::take()
{
    if (thread_.joinable())
        thread_.join();
    if (jackAnswered_ || forced_ == "jack")
        return std::move(jack_);
    if (forced_ == "alsa" || AlsaMidiBackend::sequencerAnswers())
        return std::make_unique<AlsaMidiBackend>();
    return std::make_unique<NullMidiBackend>(&answeringSystem);
}

} // namespace MidiBackendFactory
