#include "storage/BootIdentifier.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QFile>

#include <ctime>
#include <optional>

namespace {

std::optional<qint64> bootTimeFromStatistics(const QByteArray& statistics)
{
    constexpr QByteArrayView label = "btime ";
    for (const QByteArrayView line : statistics.split('\n')) {
        if (!line.startsWith(label))
            continue;
        bool isNumber = false;
        const qint64 seconds = line.sliced(label.size()).trimmed().toLongLong(&isNumber);
        if (isNumber)
            return seconds;
    }
    return std::nullopt;
}

qint64 bootMinuteFromClocks()
{
    timespec sinceBoot{};
    clock_gettime(CLOCK_BOOTTIME, &sinceBoot);
    const double now = static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
    const double uptime = static_cast<double>(sinceBoot.tv_sec) + static_cast<double>(sinceBoot.tv_nsec) / 1e9;
    return static_cast<qint64>((now - uptime) / 60.0);
}

} // namespace

namespace BootIdentifier {

QString current(const QString& bootIdFile, const QString& statisticsFile)
{
    QFile file(bootIdFile);
    if (file.open(QIODevice::ReadOnly)) {
        // A uuid; anything longer is not the kernel's file.
        const QString identifier = QString::fromLatin1(file.read(64).trimmed());
        if (!identifier.isEmpty())
            return identifier;
    }
    return fromKernelStatistics(statisticsFile);
}

QString fromKernelStatistics(const QString& statisticsFile)
{
    QFile file(statisticsFile);
    if (file.open(QIODevice::ReadOnly)) {
        if (const auto seconds = bootTimeFromStatistics(file.readAll()))
            return QString::number(*seconds);
    }
    return QString::number(bootMinuteFromClocks());
}

} // namespace BootIdentifier
