#pragma once

#include <QLatin1StringView>

// The application's identifier on the desktop, in reverse-DNS form. It names
// the autostart entry ("<id>.desktop"), the desktop file, icons, metainfo
// and MIME declaration in packaging/, and the single-instance socket; change
// them together.
inline constexpr QLatin1StringView applicationId{"org.tavro.TAVRO"};
