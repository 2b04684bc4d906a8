// Draws the sheet of a character file as the window shows it, at every zoom
// step, into PNG files: zoom-100.png, zoom-125.png... in the folder given.
// scripts/compare-sheet-pictures.sh builds it against two builds of the
// program and compares what they draw.
// Usage: sheet_pictures CHARACTER.tmr FOLDER
#include "model/zoom_steps.h"
#include "ui/main_window/main_window.h"
#include "ui/sheet/sheet_view.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "Usage: sheet_pictures CHARACTER.tmr FOLDER\n";
        return EXIT_FAILURE;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString file = QString::fromLocal8Bit(argv[1]);
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    zelmor::MainWindow window;
    // Any message box would be an error: the file must load.
    window.Exec = [](QDialog& dialog) {
        std::cerr << "unexpected dialog " << dialog.objectName().toStdString() << '\n';
        std::exit(EXIT_FAILURE);
        return 0;
    };
    window.LoadFile(file);
    // Never shown, so no control has the focus and no cursor blinks: the
    // same pixels at every run.
    for (const int zoom : zelmor::kZoomSteps) {
        window.SetZoom(zoom);
        const QString name = folder.filePath(QStringLiteral("zoom-%1.png").arg(zoom));
        if (!window.view().grab().save(name)) {
            std::cerr << "cannot write " << name.toStdString() << '\n';
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
