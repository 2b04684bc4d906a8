#include "app/batch.h"
#include "app/command_line.h"
#include "app/console.h"
#include "app/desktop.h"
#include "app/start.h"
#include "io/platform_file.h"
#include "ui/common/look.h"
#include "ui/sheet/sheet_page.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>

namespace {

// What Qt is given of the command line: the program's name and nothing
// more. Every argument after it is the program's own (ParseCommandLine),
// so that a file named like one of Qt's options (-platform, -style,
// -reverse...) stays a file, also after "--", which Qt does not know. Qt
// still reads its environment (QT_QPA_PLATFORM...).
struct QtArguments {
    explicit QtArguments(char* argv[]) : program{argv[0], nullptr} {}
    int count = 1; // Qt keeps a reference to it
    char* program[2];
};

int RunWindow(QtArguments& qt, const zelmor::CommandLine& line)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Qt would end the program with a trace of its plugin search instead.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::cerr << "Brak ekranu: program potrzebuje DISPLAY (X11) lub WAYLAND_DISPLAY.\n";
        return EXIT_FAILURE;
    }
#endif
    zelmor::KeepNoSettings();
    QApplication app(qt.count, qt.program);
    zelmor::SetApplicationNames();
    zelmor::LoadProgramFonts(zelmor::ProgramFontsFolder());
    // Kept to the end: removing it would turn the dialogs back to English.
    const auto polish = zelmor::InstallQtTranslation();

    const auto windows = zelmor::StartWindows(line);
    // Closing the main window ends the program: the others are hidden, so it
    // is the last window visible.
    return QApplication::exec();
}

// Standard error of a run without the window names the files that failed
// and nothing else, for scripts to read: Qt's own notes (such as a missing
// XDG_RUNTIME_DIR) stay out of it.
void KeepQtQuiet()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::cerr << (text + u'\n').toStdString() << std::flush;
    });
}

// The reports need no more than Qt's core.
int RunReports(QtArguments& qt, const QStringList& files)
{
    KeepQtQuiet();
    QCoreApplication app(qt.count, qt.program);
    zelmor::SetApplicationNames();
    return zelmor::Batch(std::cerr).WriteReports(files, std::cout);
}

// The sheet pages are drawn by the window's widgets, which need a platform
// but no display: the offscreen one, whatever the environment asks for.
int RunPdf(QtArguments& qt, const QString& output, const QStringList& files)
{
    KeepQtQuiet();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    zelmor::UseSystemFontsOffscreen();
    QApplication app(qt.count, qt.program);
    zelmor::SetApplicationNames();
    zelmor::LoadProgramFonts(zelmor::ProgramFontsFolder());
    zelmor::OffscreenSheet offscreen;
    return zelmor::Batch(std::cerr).WritePdf(
        output, files, [&](const zelmor::Sheet& sheet) { return offscreen.PagePainter(sheet); },
        zelmor::CharacterPdf::ProgramCreator());
}

} // namespace

int main(int argc, char* argv[])
{
    // Only the streams write, so they need not keep in step with C's stdio:
    // a report's lines go out in large blocks.
    std::ios::sync_with_stdio(false);
    zelmor::UseParentConsole();
    // Decided before any application object exists: only the window needs
    // a display.
    const zelmor::CommandLine line = zelmor::ParseCommandLine(zelmor::ArgumentsOf(argc, argv));
    QtArguments qt(argv);
    switch (line.Mode) {
    case zelmor::Mode::Window:
        return RunWindow(qt, line);
    case zelmor::Mode::Report:
        return RunReports(qt, line.Files);
    case zelmor::Mode::Pdf:
        return RunPdf(qt, line.Output, line.Files);
    case zelmor::Mode::Help:
    case zelmor::Mode::Version:
    case zelmor::Mode::Error:
        // A name quoted in the message as the bytes it was given.
        (line.Mode == zelmor::Mode::Error ? std::cerr : std::cout)
            << zelmor::platform::EncodeName(line.Message).toStdString() << std::flush;
        return zelmor::ExitStatus(line.Mode);
    }
    return EXIT_FAILURE;
}
