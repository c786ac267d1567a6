#pragma once

#include <QString>

// A decimal text that stays the same from one start of the system to the next.
namespace BootIdentifier {

// The boot time in seconds since 1970 from the "btime" line of the kernel's
// statistics file (/proc/stat). When that cannot be read, the boot time is
// reckoned from the clock and the time since boot, in whole minutes, so that
// the small drift between the two clocks does not change the identifier.
QString fromKernelStatistics(const QString& statisticsFile);

} // namespace BootIdentifier
