// One start of TAVRO as far as the single-instance hand-over goes, for the
// tests that start several at once: says "ready" once it could start,
// waits for a line on its standard input, then hands over its label or
// listens and tells each label handed to it.
//
// single_instance_probe SOCKET-PATH LABEL

#include "app/SingleInstance.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

void say(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    SingleInstance instance(arguments.at(1));
    QObject::connect(&instance, &SingleInstance::argumentsReceived, [](const QStringList& received) {
        say(QStringLiteral("received ") + received.value(1));
    });
    say(QStringLiteral("ready"));
    std::string go;
    std::getline(std::cin, go);
    if (instance.handOverToRunningInstance({QStringLiteral("probe"), arguments.at(2)})) {
        say(QStringLiteral("handed over"));
        return 0;
    }
    if (!instance.isListening())
        return 1;
    say(QStringLiteral("listening"));
    return QCoreApplication::exec();
}
