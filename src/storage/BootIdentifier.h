#pragma once

#include <QString>

// A text that names one start of the system: the same for every program
// started until the system restarts, and another after that.
namespace BootIdentifier {

// The kernel's random identifier of this boot (/proc/sys/kernel/random/boot_id),
// which no clock change moves; where that file cannot be read, the boot time
// of fromKernelStatistics.
QString current(const QString& bootIdFile, const QString& statisticsFile);

// The boot time in seconds since 1970 from the "btime" line of the kernel's
// statistics file (/proc/stat). When that cannot be read, the boot time is
// reckoned from the clock and the time since boot, in whole minutes, so that
// the small drift between the two clocks does not change the identifier.
QString fromKernelStatistics(const QString& statisticsFile);

} // namespace BootIdentifier
