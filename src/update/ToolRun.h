#pragma once

#include "update/UpdateFailure.h"

#include <QString>
#include <QStringList>

#include <variant>

// Runs a command-line tool to its end, blocking the calling thread.
namespace ToolRun {

// The tool's output and error output together. A tool that exits with
// another status than 0 fails with UpdateError::commandFailed carrying that
// output trimmed; one that cannot be started fails with its launch error.
std::variant<QString, UpdateFailure> run(const QString& tool, const QStringList& arguments);

} // namespace ToolRun
