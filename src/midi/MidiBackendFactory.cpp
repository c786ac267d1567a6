#include "MidiBackendFactory.h"

#include "MidiOutputManager.h"

#include "backends/alsa/AlsaMidiBackend.h"
#include "backends/jack/JackMidiBackend.h"
#include "backends/null/NullMidiBackend.h"

#include <QByteArray>
#include <QtGlobal>

namespace MidiBackendFactory {

std::unique_ptr<MidiBackend> create()
{
    const QByteArray forced = qgetenv("TAVRO_MIDI_BACKEND");
    if (forced == "jack")
        return std::make_unique<JackMidiBackend>();
    if (forced == "alsa")
        return std::make_unique<AlsaMidiBackend>();
    if (auto jack = JackMidiBackend::openOnRunningServer(MidiOutputManager::clientName))
        return jack;
    if (AlsaMidiBackend::sequencerAnswers())
        return std::make_unique<AlsaMidiBackend>();
    return std::make_unique<NullMidiBackend>();
}

} // namespace MidiBackendFactory
