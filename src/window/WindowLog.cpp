#include "window/WindowLog.h"

Q_LOGGING_CATEGORY(lcWindow, "tavro.window")
