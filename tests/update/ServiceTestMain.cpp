#include <QGuiApplication>

#include <gtest/gtest.h>

// The service hands packages to the desktop, which needs a GUI application;
// no display is needed, and none can open a file.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
