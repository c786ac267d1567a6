#include "TestTool.h"

#include <QProcess>

#include <stdexcept>

namespace TestTool {

QByteArray run(const QString& tool, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(tool, arguments);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error((tool + u' ' + arguments.join(u' ') + QStringLiteral(": ")).toStdString()
                                 + process.readAllStandardError().toStdString() + process.errorString().toStdString());
    return process.readAllStandardOutput();
}

} // namespace TestTool
