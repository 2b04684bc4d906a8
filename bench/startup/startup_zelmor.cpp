// The program's own start-up (as src/app/main.cpp does it: the application,
// its name, the main window maximised, the other windows and the icons made
// after its first paint), ended at the main window's first paint.
#include "first_paint.h"
#include "ui/common/look.h"
#include "ui/program_windows.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(zelmor::ApplicationTitle());
    zelmor::Windows windows(zelmor::Windows::Icon::AfterFirstPaint);
    return zelmor::bench::ShowUntilFirstPaint(*windows.mainWindow);
}
