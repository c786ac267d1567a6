#include "input/InputLog.h"

Q_LOGGING_CATEGORY(lcInput, "tavro.input")
