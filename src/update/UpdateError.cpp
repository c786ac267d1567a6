#include "update/UpdateError.h"

std::string UpdateError::errorDescription() const
{
    switch (kind) {
    case Case::invalidManifest:
    case Case::commandFailed:
        return message;
    case Case::invalidFeed:
        return "The TAVRO update service is temporarily unavailable. Please try again later.";
    case Case::integrityCheckFailed:
        return "The downloaded update failed its security check.";
    case Case::invalidApplication:
        return "The downloaded installer does not contain the expected TAVRO application.";
    case Case::noFeed:
        return "This build of TAVRO has no update feed.";
    case Case::insecureRedirect:
        return "The TAVRO update service redirected to an insecure address (not HTTPS); TAVRO did not follow it.";
    }
    return message;
}
