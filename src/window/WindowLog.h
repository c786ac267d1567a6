#pragma once

#include <QLoggingCategory>

// What the window cannot show where the user sees no more than nothing
// happening (a dialog that cannot be made or shown): "tavro.window".
Q_DECLARE_LOGGING_CATEGORY(lcWindow)
