#include "app/desktop.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The windows need no display; ctest sets the same.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // On Windows the offscreen platform has no fonts unless told where they are.
    zelmor::UseSystemFontsOffscreen();
    // Never the user's own settings: a config folder of the run's own, and
    // the program's rule that Qt keeps none.
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    zelmor::KeepNoSettings();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
