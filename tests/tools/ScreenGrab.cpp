#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>
#include <QThread>

#include <cstdio>

// Writes parts of what the X display shows, every window in them, as PNGs.
// It reads one request a line from standard input, "DELAY_MS FILE X Y WIDTH
// HEIGHT", waits the delay from the line's arrival, grabs and answers "done"
// (or "failed"). Started ahead, it takes a picture at a set time after an
// action of the script, such as the middle of a strum.
int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    auto* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1;
    QTextStream input(stdin);
    QTextStream output(stdout);
    output << "ready" << Qt::endl;
    QString line;
    while (input.readLineInto(&line)) {
        const auto fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() != 6) {
            output << "failed" << Qt::endl;
            continue;
        }
        QThread::msleep(fields[0].toULong());
        const auto picture = screen->grabWindow(0, fields[2].toInt(), fields[3].toInt(), fields[4].toInt(),
                                                fields[5].toInt());
        output << (picture.save(fields[1], "PNG") ? "done" : "failed") << Qt::endl;
    }
    return 0;
}
