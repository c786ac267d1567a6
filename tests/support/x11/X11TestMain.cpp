#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

// These tests drive a real X display; scripts/test starts one under Xvfb.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    if (!std::getenv("DISPLAY")) {
        std::cerr << "No X display: run the tests through scripts/test\n";
        return EXIT_FAILURE;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Qt's own dialogs, drawn in the window where the tests can read and
    // answer them, whatever desktop the terminal that started the tests
    // belongs to: its platform theme would show native dialogs instead.
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QGuiApplication::setDesktopSettingsAware(false);
    // The test windows need no GPU.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
