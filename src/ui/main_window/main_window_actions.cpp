// The main window's actions: the buttons of the sheet and what they run.
#include "ui/main_window/main_window.h"

#include "io/character_file.h"
#include "io/character_pdf.h"
#include "io/file_names.h"
#include "io/pdf_target.h"
#include "io/report.h"
#include "io/report_file.h"
#include "io/report_print.h"
#include "model/race.h"
#include "ui/about_dialog/about_dialog.h"
#include "ui/common/look.h"
#include "ui/common/message_box.h"
#include "ui/notes_dialog/notes_dialog.h"
#include "ui/program_icon.h"
#include "ui/race_dialog/race_dialog.h"
#include "ui/sheet/sheet_page.h"
#include "ui/sheet/sheet_view.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QPushButton>

namespace zelmor {

namespace {

// Which action each button of the layout runs.
const std::pair<const char*, void (MainWindow::*)()> kButtonActions[] = {
    {"Binfo", &MainWindow::EditNotes},      {"BSave", &MainWindow::SaveCharacter},
    {"BLoad", &MainWindow::LoadCharacter},  {"BitBtn1", &MainWindow::ResetRace},
    {"Boprog", &MainWindow::ShowAbout},     {"GDrukuj", &MainWindow::PrintReport},
    {"Gzapisz", &MainWindow::AppendReport}, {"GPdf", &MainWindow::SavePdf},
};

// Tells Qt's progress dialog how far a print or a PDF has got. The dialog
// shows itself, with "Anuluj", once the output has run for about half a
// second; the output stops when the user presses it.
Progress Follow(QProgressDialog& dialog)
{
    constexpr int kSteps = 1000;
    dialog.setCancelButtonText(QStringLiteral("Anuluj"));
    dialog.setRange(0, kSteps);
    dialog.setMinimumDuration(500);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setValue(0);
    return [&dialog](double done) {
        if (const int value = qRound(done * kSteps); value != dialog.value())
            dialog.setValue(value);
        return !dialog.wasCanceled();
    };
}

} // namespace

void MainWindow::ConnectButtons()
{
    for (const auto& [name, action] : kButtonActions) {
        QAbstractButton* button = view_->Button(name);
        Q_ASSERT(button);
        connect(button, &QAbstractButton::clicked, this, action);
    }
}

void MainWindow::TickProfession(bool ticked)
{
    editor_.TickProfession(ticked);
    Refresh();
}

void MainWindow::ShowAbout() { Exec(aboutDialog()); }

void MainWindow::EditNotes()
{
    Exec(notesDialog());
    infoShown_ = notesDialog().Info();
    editor_.SetNotes(infoShown_);
    Refresh();
    // The notes stay as typed; the user learns now, not at the next save,
    // that the character no longer fits in a file the program can read.
    const qint64 size = CharacterFile::Write(sheet(), info()).size();
    if (!CharacterFile::FitsTheCap(size))
        ShowBox(QMessageBox::Warning, CharacterFile::NotesTooLong(size), "NotesTooLong");
}

void MainWindow::ResetRace()
{
    if (Exec(raceDialog()) != QDialog::Accepted)
        return;
    RaceChoice choice = raceDialog().Choice();
    editor_.ResetRace(choice);
    Refresh();
    raceDialog().SetChoice(choice);
}

std::optional<QString> MainWindow::ChooseFile(QFileDialog& dialog, const QString& proposed, Choice choice)
{
    dialog.selectFile(proposed);
    for (;;) {
        if (Exec(dialog) != QDialog::Accepted)
            return std::nullopt;
        const QString path = dialog.selectedFiles().value(0);
        if (dialog.acceptMode() == QFileDialog::AcceptOpen)
            return path;
        // A save needs its folder; the dialog asks again rather than let the
        // save fail.
        const QDir folder = QFileInfo(path).absoluteDir();
        if (!folder.exists()) {
            ShowBox(QMessageBox::Warning,
                    QStringLiteral("Folder %1 nie istnieje.").arg(QDir::toNativeSeparators(folder.path())),
                    "FolderMissing");
            continue;
        }
        if (choice == Choice::Pdf) {
            if (const Failure refused = RefusePdfTarget(path)) {
                ShowBox(QMessageBox::Warning, *refused + u'.', "CharacterFileKept");
                continue;
            }
        }
        // Asked here rather than by the dialog (it is told not to), so that
        // the question is the program's own, in Polish, and the same for
        // every save.
        if (choice == Choice::Any || !QFileInfo::exists(path) || AskToReplace(path))
            return path;
    }
}

bool MainWindow::AskToReplace(const QString& path)
{
    QMessageBox box(QMessageBox::Question, ApplicationTitle(),
                    QStringLiteral(u"Plik „%1” już istnieje.\nCzy zastąpić go nowym?").arg(QFileInfo(path).fileName()),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("ReplaceFile"));
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Zastąp"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Nie zastępuj"));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    FitMessageBox(box, ProgramIcon());
    return Exec(box) == QMessageBox::Yes;
}

void MainWindow::SaveCharacter()
{
    const std::optional<QString> path = ChooseFile(saveDialog(), CharacterFile::ProposedName(sheet()), Choice::Replace);
    if (!path)
        return;
    if (const Failure failure = CharacterFile::Save(*path, sheet(), info()))
        ReportError(*failure);
}

void MainWindow::LoadCharacter()
{
    if (const std::optional<QString> path = ChooseFile(loadDialog(), lastLoad_, Choice::Any))
        LoadFile(*path);
}

void MainWindow::LoadStartFile(const QString& path) { Load(path, &CharacterEditor::StartFrom); }

void MainWindow::LoadFile(const QString& path) { Load(path, &CharacterEditor::Apply); }

void MainWindow::Load(const QString& path, void (CharacterEditor::*apply)(const CharacterEditor::Change&))
{
    lastLoad_ = QFileInfo(path).absoluteFilePath();
    Failure failure;
    (editor_.*apply)([&](Sheet& sheet, AdditionalInfo& info) { failure = CharacterFile::Load(path, sheet, info); });
    Refresh();
    if (failure)
        ReportError(*failure);
}

// The three outputs (the report appended to a file, printed, or the PDF)
// first ask where it goes and build the report only then, from the sheet as
// it stands: a cancelled dialog builds nothing, and a counter box that holds
// no integer is reported once the place is chosen, alike for all three.
void MainWindow::AppendReport()
{
    const std::optional<QString> path = ChooseFile(reportFileDialog(), ReportProposedName(sheet()), Choice::Any);
    if (!path)
        return;
    const std::optional<std::vector<std::string>> report = ReportNow();
    if (!report)
        return;
    if (const OutputResult appended = zelmor::AppendReport(*path, *report); appended.Kind != OutputKind::Done)
        return ReportError(appended.Text);
    ShowBox(QMessageBox::NoIcon, ReportAppendedMessage(), "Message");
}

void MainWindow::PrintReport()
{
    if (const Failure failure = CheckDefaultPrinter())
        return ReportError(*failure);
    if (Exec(printDialog()) != QDialog::Accepted)
        return;
    const std::optional<std::vector<std::string>> report = ReportNow();
    if (!report)
        return;
    QProgressDialog progress(QStringLiteral("Drukowanie raportu…"), {}, 0, 0, this);
    if (const OutputResult printed = zelmor::PrintReport(*printer_, *report, Follow(progress));
        printed.Kind == OutputKind::Failed)
        ReportError(printed.Text);
}

void MainWindow::SavePdf()
{
    const std::optional<QString> path = ChooseFile(pdfDialog(), ProposedFileName(sheet(), u"pdf"), Choice::Pdf);
    if (!path)
        return;
    const std::optional<std::vector<std::string>> report = ReportNow();
    if (!report)
        return;
    const CharacterPdf::SheetPainter page = [this](QPainter& painter, const QRectF& area) {
        PaintSheetPage(*view_, painter, area);
    };
    const CharacterPdf::Document document{QString::fromStdString(sheet().Eimie),
                                          CharacterPdf::ProgramCreator(),
                                          {{page, *report}}};
    QProgressDialog progress(QStringLiteral("Zapisywanie karty postaci…"), {}, 0, 0, this);
    const OutputResult saved = CharacterPdf::Save(*path, document, Follow(progress));
    if (saved.Kind == OutputKind::Failed)
        ReportError(saved.Text);
    if (saved.Kind != OutputKind::Done)
        return;
    ShowBox(QMessageBox::NoIcon, CharacterPdf::SavedMessage(), "Message");
}

std::optional<std::vector<std::string>> MainWindow::ReportNow()
{
    const ReportDateTime now = LocalDateTime();
    ReportResult report = CharacterReport(sheet(), info(), now.Date, now.Time);
    if (report.Error) {
        ReportError(*report.Error);
        return std::nullopt;
    }
    return std::move(report.Lines);
}

void MainWindow::ReportError(const QString& text) { ShowBox(QMessageBox::Critical, text + u'.', "ErrorReport"); }

void MainWindow::ShowBox(QMessageBox::Icon icon, const QString& text, const char* name)
{
    QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok, this);
    box.setObjectName(QString::fromLatin1(name));
    FitMessageBox(box, ProgramIcon());
    Exec(box);
}

} // namespace zelmor
