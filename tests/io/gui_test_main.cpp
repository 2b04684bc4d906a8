#include <gtest/gtest.h>

#include <QGuiApplication>

// Fonts and printing need a GUI application; the offscreen platform runs
// without a display unless the caller picked another one.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
