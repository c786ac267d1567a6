#pragma once

#include <QLoggingCategory>

// What the update checks learn that the user is told only in short:
// "tavro.update".
Q_DECLARE_LOGGING_CATEGORY(lcUpdate)
