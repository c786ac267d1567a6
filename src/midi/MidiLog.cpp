#include "MidiLog.h"

Q_LOGGING_CATEGORY(lcMidi, "tavro.midi")
