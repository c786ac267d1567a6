#include "app/SoftwareRasteriser.h"

#include <QByteArray>
#include <QtGlobal>

namespace SoftwareRasteriser {

void limitThreads()
{
    if (!qEnvironmentVariableIsSet("LP_NUM_THREADS"))
        qputenv("LP_NUM_THREADS", QByteArrayLiteral("2"));
}

} // namespace SoftwareRasteriser
