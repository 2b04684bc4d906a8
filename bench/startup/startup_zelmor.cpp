// The program's own start-up (as src/app/main.cpp does it: the application,
// its name, the four windows, the main window maximised), ended at the main
// window's first paint.
#include "first_paint.h"

#include "common/look.h"
#include "windows.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(zelmor::ApplicationTitle());
    zelmor::Windows windows;
    return zelmor::bench::ShowUntilFirstPaint(*windows.tarvin1);
}
