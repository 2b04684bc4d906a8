// The floor of the start-up: a bare maximised QMainWindow with one label,
// ended at its first paint.
#include "first_paint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Tarvin: Mirolta - Zelmor")));
    return zelmor::bench::ShowUntilFirstPaint(window);
}
