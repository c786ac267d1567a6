#include "update/UpdateError.h"

#include <QCoreApplication>

namespace {

// The text in the installed language.
std::string text(const char* english)
{
    return QCoreApplication::translate("UpdateError", english).toStdString();
}

} // namespace

std::string UpdateError::errorDescription() const
{
    switch (kind) {
    case Case::invalidManifest:
    case Case::commandFailed:
        return message;
    case Case::invalidFeed:
        return text(QT_TRANSLATE_NOOP("UpdateError", "The TAVRO update service is temporarily unavailable. Please try again later."));
    case Case::integrityCheckFailed:
        return text(QT_TRANSLATE_NOOP("UpdateError", "The downloaded update failed its security check."));
    case Case::invalidApplication:
        return text(QT_TRANSLATE_NOOP("UpdateError", "The downloaded installer does not contain the expected TAVRO application."));
    case Case::noFeed:
        return text(QT_TRANSLATE_NOOP("UpdateError", "This build of TAVRO has no update feed."));
    case Case::insecureRedirect:
        return text(QT_TRANSLATE_NOOP("UpdateError", "The TAVRO update service redirected to an insecure address (not HTTPS); TAVRO did not follow it."));
    }
    return message;
}
