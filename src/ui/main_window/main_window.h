#pragma once

#include "model/character_editor.h"
#include "model/sheet.h"
#include "ui/main_window/file_dialogs.h"

#include <QMessageBox>
#include <QPrinter>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QDialog;
class QPrintDialog;
class QScrollArea;

namespace zelmor {

class SheetView;
class NotesDialog;
class AboutDialog;
class RaceDialog;

// The main window (the form once called Ttarvin1): the shell around the
// character sheet. Its CharacterEditor holds the character and its undo
// history; the window hands it what the controls and buttons do, shows the
// result in its SheetView after each, and runs the buttons' actions. Undo:
// Ctrl+Z; redo: Ctrl+Y, Ctrl+Shift+Z.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    const Sheet& sheet() const { return editor_.sheet(); }
    const AdditionalInfo& info() const { return editor_.info(); }
    SheetView& view() const { return *view_; }
    const History& history() const { return editor_.history(); }

    // The character before the last step, and that step again.
    void Undo();
    void Redo();

    // The sheet's zoom, one of kZoomSteps (Ctrl+plus, Ctrl+minus, Ctrl+0,
    // Ctrl+wheel). While the window is not yet shown, its restored size
    // follows, to show the whole sheet where the screen allows.
    void SetZoom(int percent);
    int Zoom() const;
    void ZoomIn();
    void ZoomOut();
    QScrollArea& scrollArea() const { return *scroll_; }

    // Runs a modal window, dialog or message box and returns its result.
    // Tests answer the dialogs here instead of a user.
    std::function<int(QDialog&)> Exec;

    // The buttons' actions (main_window_actions.cpp).
    void ShowAbout();
    void EditNotes();
    void ResetRace();
    void SaveCharacter();
    void LoadCharacter();
    void AppendReport();
    void PrintReport();
    void SavePdf();
    void TickProfession(bool ticked);

    // Loads a character file as "Wczytaj" does: its errors in the error
    // report, the open dialog proposing it next time. The program opens the
    // file it is started with and a file dropped on the window this way.
    void LoadFile(const QString& path);
    // The file the program is started with: loaded as above, and where undo
    // begins, so that Ctrl+Z cannot take the character away again.
    void LoadStartFile(const QString& path);

    // The dialogs and the small windows, each made on first use (building
    // them would hold up the first paint) and kept, so that each
    // keeps what the user left in it.
    QFileDialog& saveDialog() { return fileDialogs_.Get(kSaveDialog); }
    QFileDialog& loadDialog() { return fileDialogs_.Get(kLoadDialog); }
    QFileDialog& reportFileDialog() { return fileDialogs_.Get(kReportFileDialog); }
    QFileDialog& pdfDialog() { return fileDialogs_.Get(kPdfDialog); }
    QPrintDialog& printDialog();
    AboutDialog& aboutDialog();
    RaceDialog& raceDialog();
    NotesDialog& notesDialog();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refresh();
    // Loads the file into the character, as a step (Apply) or as the
    // character undo begins at (StartFrom).
    void Load(const QString& path, void (CharacterEditor::*apply)(const CharacterEditor::Change&));
    void ConnectButtons();
    // Takes a drag that carries one character file, on the window or any of
    // its boxes, and loads the file when it is dropped; true when taken.
    bool DropCharacterFile(QEvent* event);
    void ConnectKeys();
    // The restored size that shows the whole sheet, as far as the screen allows.
    void FitToSheet();
    void ReportError(const QString& text);
    // The report of the character as it stands now, or nothing once a counter
    // box that holds no integer has been reported as the error.
    std::optional<std::vector<std::string>> ReportNow();
    // A message box with the program's title, run through Exec.
    void ShowBox(QMessageBox::Icon icon, const QString& text, const char* name);
    // What a file dialog's chosen name may be: any (a file to open, or to
    // add a report to), a file that is replaced only when the user says so
    // (a character), or such a file that is no character file (a PDF).
    enum class Choice { Any, Replace, Pdf };
    // The chosen path of a confirmed file dialog, or nothing when cancelled.
    // A name the choice refuses, or a file the user does not want replaced,
    // shows the dialog again.
    std::optional<QString> ChooseFile(QFileDialog& dialog, const QString& proposed, Choice choice);
    // Asks whether the file at path is to be replaced; no is the default.
    bool AskToReplace(const QString& path);

    CharacterEditor editor_;
    AboutDialog* aboutDialog_ = nullptr;
    RaceDialog* raceDialog_ = nullptr;
    NotesDialog* notesDialog_ = nullptr;
    // The notes the notes window holds, as last given to it or read from it.
    AdditionalInfo infoShown_;

    QScrollArea* scroll_;
    SheetView* view_;
    FileDialogs fileDialogs_;
    std::unique_ptr<QPrinter> printer_;
    QPrintDialog* printDialog_ = nullptr;
    QString lastLoad_;
};

} // namespace zelmor
