#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

// Writes what the X display shows, every window on it, as a PNG:
// tavro_screen_grab FILE [X Y WIDTH HEIGHT].
int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const auto arguments = application.arguments();
    if (arguments.size() != 2 && arguments.size() != 6) {
        std::fprintf(stderr, "usage: tavro_screen_grab FILE [X Y WIDTH HEIGHT]\n");
        return 2;
    }
    auto* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1;
    QRect area(0, 0, -1, -1);
    if (arguments.size() == 6)
        area = QRect(arguments[2].toInt(), arguments[3].toInt(), arguments[4].toInt(), arguments[5].toInt());
    const auto picture = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    return picture.save(arguments[1], "PNG") ? 0 : 1;
}
