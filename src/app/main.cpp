#include "common/look.h"
#include "windows.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The title the desktop shows for the program. Set as the application's
    // name, not its display name, so that Qt adds it to no window caption.
    QApplication::setApplicationName(zelmor::ApplicationTitle());

    zelmor::Windows windows;
    windows.tarvin1->showMaximized();
    // Closing the main window ends the program: the others are hidden, so it
    // is the last window visible.
    return QApplication::exec();
}
