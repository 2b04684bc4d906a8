#pragma once

#include "additional_info.h"
#include "history.h"
#include "main_window/file_dialogs.h"
#include "sheet.h"

#include <QMessageBox>
#include <QPrinter>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class QDialog;
class QPrintDialog;
class QScrollArea;

namespace zelmor {

class SheetView;
class NotesDialog;
class AboutDialog;
class RaceDialog;

// The main window (the form once called Ttarvin1): the shell around the character sheet. It owns the Sheet
// and the additional information, shows them in its SheetView, and runs the
// sheet's rules and the buttons' actions. Every change of the character goes
// through Edit, which applies it, shows the result and records it in the
// history that Undo and Redo walk (Ctrl+Z; Ctrl+Y, Ctrl+Shift+Z).
class MainWindow : public QWidget {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    const Sheet& sheet() const { return sheet_; }
    const AdditionalInfo& info() const { return info_; }
    SheetView& view() const { return *view_; }
    const History& history() const { return history_; }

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

    // The buttons' actions (actions.cpp).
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
    // them would double the time to the first paint) and kept, so that each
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
    // What one undo step spans beyond a single event: an arrow held from its
    // press to its release, or a text box typed into until it loses the focus.
    using Gesture = std::variant<std::monostate, Spinner Sheet::*, std::string Sheet::*>;
    using Change = std::function<void(Sheet&, AdditionalInfo&)>;

    // The one way the character changes: the change is applied to the sheet
    // and the notes and every control shows the result. Outside the gesture
    // in progress it is a step of its own (it ends that gesture first);
    // within it, it is part of the gesture's step.
    void Edit(const Change& change, Gesture gesture = {});
    void BeginGesture(Gesture gesture);
    // Records the gesture in progress as one step, if it changed anything.
    void EndGesture();
    void Refresh();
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
    // The chosen path of a confirmed file dialog, or nothing when cancelled.
    std::optional<QString> ChooseFile(QFileDialog& dialog, const QString& proposed);

    Sheet sheet_;
    AdditionalInfo info_;
    AboutDialog* aboutDialog_ = nullptr;
    RaceDialog* raceDialog_ = nullptr;
    NotesDialog* notesDialog_ = nullptr;
    // The notes the notes window holds, as last given to it or read from it.
    AdditionalInfo infoShown_;

    History history_;
    Gesture gesture_;
    Sheet gestureSheet_;
    AdditionalInfo gestureInfo_;

    QScrollArea* scroll_;
    SheetView* view_;
    FileDialogs fileDialogs_;
    std::unique_ptr<QPrinter> printer_;
    QPrintDialog* printDialog_ = nullptr;
    QString lastLoad_;
};

} // namespace zelmor
