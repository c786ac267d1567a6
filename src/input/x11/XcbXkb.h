#pragma once

// The XKB extension's header for xcb names a field "explicit", which C++
// reserves; it is renamed while the header is read, and clang's warning
// about the renaming is kept quiet for that one place.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#ifdef __clang__
#pragma clang diagnostic pop
#endif
