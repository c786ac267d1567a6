#include "midi/MidiLog.h"

Q_LOGGING_CATEGORY(lcMidi, "tavro.midi")
