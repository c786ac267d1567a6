#include "update/ToolRun.h"

#include <QProcess>
#include <QStringDecoder>

namespace ToolRun {

std::variant<QString, UpdateFailure> run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tool, arguments);
    if (!process.waitForStarted(-1))
        return UpdateFailure::passedOn(UpdateFailure::Source::process, process.errorString());
    process.waitForFinished(-1);

    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString output = utf8(process.readAll());
    if (utf8.hasError())
        output.clear();
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return output;
    return UpdateFailure::of(UpdateError::commandFailed(output.trimmed().toStdString()));
}

} // namespace ToolRun
