#include <QCoreApplication>

#include <gtest/gtest.h>

// The controller listens for the application's quit notice, and the login
// item compares its entry with this executable, which QCoreApplication names.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
