#pragma once

#include <QFileDialog>

#include <vector>

namespace zelmor {

// What one file dialog of the main window asks for.
struct FileDialogSpec {
    const char* Name; // its objectName, the dialog's name
    QFileDialog::AcceptMode Mode;
    const char* Suffix;              // added to a name typed without one
    const char16_t* Caption;         // the filter as the user sees it
    const char* Pattern;             // the filter's pattern, matched in either letter case
    const char16_t* Title = nullptr; // the window title; Qt's own when none
};

// The character file's save and open dialogs and the report's text file.
extern const FileDialogSpec kSaveDialog;
extern const FileDialogSpec kLoadDialog;
extern const FileDialogSpec kReportFileDialog;
// The character sheet and report as a PDF.
extern const FileDialogSpec kPdfDialog;

// The main window's file dialogs, each made on first use (building them, with
// icons and a file-system model, would hold up the first paint)
// and kept, so it remembers its folder while the program runs.
class FileDialogs {
public:
    explicit FileDialogs(QWidget& parent) : parent_(parent) {}

    QFileDialog& Get(const FileDialogSpec& kind);

private:
    QWidget& parent_;
    std::vector<std::pair<const FileDialogSpec*, QFileDialog*>> made_;
};

} // namespace zelmor
