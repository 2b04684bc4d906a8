#include "command_line.h"
#include "desktop.h"
#include "windows.h"

#include <QApplication>

#include <cstdio>

namespace {

int RunWindow(int argc, char* argv[])
{
    zelmor::KeepNoSettings();
    QApplication app(argc, argv);
    zelmor::SetApplicationNames();
    // Kept to the end: removing it would turn the dialogs back to English.
    const auto polish = zelmor::InstallQtTranslation();

    zelmor::Windows windows;
    windows.tarvin1->showMaximized();
    // Closing the main window ends the program: the others are hidden, so it
    // is the last window visible.
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    // Decided before any application object exists: only the window needs
    // a display.
    const zelmor::CommandLine line = zelmor::ParseCommandLine(zelmor::ArgumentsOf(argc, argv));
    switch (line.mode) {
    case zelmor::Mode::Window:
        return RunWindow(argc, argv);
    case zelmor::Mode::Help:
    case zelmor::Mode::Version:
    case zelmor::Mode::Error:
        std::fputs(line.message.toLocal8Bit().constData(),
                   line.mode == zelmor::Mode::Error ? stderr : stdout);
        return zelmor::ExitStatus(line.mode);
    }
    return EXIT_FAILURE;
}
