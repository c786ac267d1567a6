#include "midi/backends/jack/PipeWireLatencyRequest.h"

#include <jack/jack.h>

#include <QByteArray>
#include <QtGlobal>

namespace {

bool namesPipeWire(std::string_view jackVersion)
{
    return jackVersion.find("PipeWire") != std::string_view::npos;
}

std::optional<std::string> userValue()
{
    if (!qEnvironmentVariableIsSet(PipeWireLatencyRequest::variable))
        return std::nullopt;
    return qgetenv(PipeWireLatencyRequest::variable).toStdString();
}

} // namespace

// Qt's environment calls share one lock with every reader in Qt.
PipeWireLatencyRequest::PipeWireLatencyRequest()
{
    if (const auto request = requestFor(jack_get_version_string(), userValue()))
        set_ = qputenv(variable, QByteArray::fromStdString(*request));
}

PipeWireLatencyRequest::~PipeWireLatencyRequest()
{
    if (set_)
        qunsetenv(variable);
}

bool PipeWireLatencyRequest::jackLayerIsPipeWire()
{
    return namesPipeWire(jack_get_version_string());
}

std::optional<std::string> PipeWireLatencyRequest::requestFor(std::string_view jackVersion,
                                                              const std::optional<std::string>& userValue)
{
    if (userValue || !namesPipeWire(jackVersion))
        return std::nullopt;
    return period;
}
