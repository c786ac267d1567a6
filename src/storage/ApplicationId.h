#pragma once

#include <QLatin1StringView>

// The application's identifier on the desktop, in reverse-DNS form. It names
// the autostart entry ("<id>.desktop"), the desktop file and icons, and the
// MIME declaration packaging/org.tavro.TAVRO.xml; change them together.
inline constexpr QLatin1StringView applicationId{"org.tavro.TAVRO"};
