#pragma once

#include <QString>
#include <QStringList>

namespace zelmor {

// What the program is asked to do. Decided from the arguments alone, before
// any application object exists, so that a mode can pick its platform: the
// window needs a display, the texts below need none.
enum class Mode {
    Window,  // the character sheet, with File loaded at start when given
    Help,    // Message is the help text, for standard output
    Version, // Message is the version line, for standard output
    Error,   // Message says what is wrong, for standard error
    Report,  // the report of each of Files on standard output (--raport)
    Pdf,     // one PDF at Output with the sheet and report of each of Files
};

struct CommandLine {
    zelmor::Mode Mode = zelmor::Mode::Window;
    QString File;           // Window: the character file to open at start, or empty
    QString Message;        // Help, Version, Error
    QStringList Files = {}; // Report, Pdf: the character files, in order
    QString Output = {};    // Pdf: the PDF to write
    int Zoom = 100;         // Window: the sheet's zoom at start, a zoom step in percent
};

// Parses the arguments (the first is the program itself).
CommandLine ParseCommandLine(const QStringList& arguments);

// The process's arguments. A file name is kept as the bytes given, also
// where they are not UTF-8 (platform::DecodeName).
QStringList ArgumentsOf(int argc, const char* const* argv);

// The status the program ends with after printing a message of the mode.
int ExitStatus(Mode mode);

} // namespace zelmor
