#pragma once

#include <QLoggingCategory>

// What went wrong on the way to the MIDI system (a dropped message, a port
// that could not be opened, a wakeup that failed): "tavro.midi".
Q_DECLARE_LOGGING_CATEGORY(lcMidi)
