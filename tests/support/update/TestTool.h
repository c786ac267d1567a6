#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Runs a command-line tool that a test fixture needs and returns its
// output; throws with the tool's own words when it fails.
namespace TestTool {

QByteArray run(const QString& tool, const QStringList& arguments,
               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

} // namespace TestTool
