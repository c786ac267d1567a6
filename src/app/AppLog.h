#pragma once

#include <QLoggingCategory>

// What the shell cannot do and tells no one else of (a refused hand-over, a
// preset file a later start named that cannot be loaded, a window that
// cannot be made, no watch for termination signals): "tavro.app".
Q_DECLARE_LOGGING_CATEGORY(lcApp)
