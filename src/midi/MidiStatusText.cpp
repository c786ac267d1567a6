#include "midi/MidiStatusText.h"

#include "engine/ScaleEngine.h"
#include "midi/MidiOutputManager.h"

QString MidiStatusText::forError(const MidiError& error)
{
    const QString code = QString::number(error.systemCode);
    switch (error.code) {
    case MidiErrorCode::noMidiSystem:
        return MidiOutputManager::tr("No MIDI system found");
    case MidiErrorCode::serverHangs:
        return MidiOutputManager::tr("MIDI server not responding");
    case MidiErrorCode::clientFailed:
        return MidiOutputManager::tr("MIDI client error %1").arg(code);
    case MidiErrorCode::outputPortFailed:
        return MidiOutputManager::tr("MIDI port error %1").arg(code);
    case MidiErrorCode::virtualSourceFailed:
        return MidiOutputManager::tr("Virtual output error %1").arg(code);
    }
    Q_UNREACHABLE();
    return code;
}

QString MidiStatusText::serverLost()
{
    return MidiOutputManager::tr("MIDI server disconnected");
}

QString MidiStatusText::destinationAway()
{
    return MidiOutputManager::tr("Output missing: notes lost");
}

QString MidiStatusText::forNote(const NoteEvent& event)
{
    const char* const prefix = event.type == EventType::noteOn ? "Note On " : "Note Off ";
    return prefix + QString::fromStdString(ScaleEngine::noteName(event.note, false));
}
