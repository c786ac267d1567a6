#pragma once

#include <QLoggingCategory>

// Why Global Play is unavailable, beside the short reason the window shows:
// "tavro.input".
Q_DECLARE_LOGGING_CATEGORY(lcInput)
