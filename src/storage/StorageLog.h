#pragma once

#include <QLoggingCategory>

// What went wrong with the files TAVRO keeps (settings, presets, preset
// files, the autostart entry) where no one else is told: "tavro.storage".
Q_DECLARE_LOGGING_CATEGORY(lcStorage)
