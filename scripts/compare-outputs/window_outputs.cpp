// Drives the window over one character file as a user would: loads it, saves
// it, adds its report to a file and saves its PDF, each through the window's
// own dialogs. Writes what the window shows and proposes (window.txt) and the
// files it makes (saved.tmr, report.txt, window.pdf) into the folder given.
// scripts/compare-outputs.sh builds it against two builds of the program and
// compares what they write.
// Usage: window_outputs CHARACTER.tmr FOLDER
#include "ui/main_window/main_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "Usage: window_outputs CHARACTER.tmr FOLDER\n";
        return EXIT_FAILURE;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString file = QString::fromLocal8Bit(argv[1]);
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    QString shown;
    QString target;
    zelmor::MainWindow window;
    // Every box is written down and closed; every file dialog is written down
    // with the name it proposes, then chooses the file of this step.
    window.Exec = [&](QDialog& dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            shown += QStringLiteral("box ") + box->objectName() + QStringLiteral(": ") + box->text() + u'\n';
            return static_cast<int>(QMessageBox::Ok);
        }
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            shown += QStringLiteral("proposed ") + QFileInfo(files->selectedFiles().value(0)).fileName() + u'\n';
            files->selectFile(folder.filePath(target));
            return static_cast<int>(QDialog::Accepted);
        }
        std::cerr << "unexpected dialog " << dialog.objectName().toStdString() << '\n';
        std::exit(EXIT_FAILURE);
        return 0;
    };
    window.LoadFile(file);
    target = QStringLiteral("saved.tmr");
    window.SaveCharacter();
    target = QStringLiteral("report.txt");
    window.AppendReport();
    target = QStringLiteral("window.pdf");
    window.SavePdf();
    QFile out(folder.filePath(QStringLiteral("window.txt")));
    if (!out.open(QIODevice::WriteOnly) || out.write(shown.toUtf8()) < 0) {
        std::cerr << "cannot write window.txt\n";
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
