// The main window's actions: the buttons of the sheet and what they run.
#include "jedn1.h"

#include "character_file.h"
#include "character_pdf.h"
#include "file_names.h"
#include "common/look.h"
#include "info/info.h"
#include "jedn1/sheet_page.h"
#include "jedn1/sheet_view.h"
#include "oprog/oprog.h"
#include "race.h"
#include "rasa/rasa.h"
#include "report.h"
#include "report_file.h"
#include "report_print.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QProgressDialog>

namespace zelmor {

namespace {

// Which action each button of the layout runs.
const std::pair<const char*, void (Ttarvin1::*)()> kButtonActions[] = {
    {"Binfo", &Ttarvin1::BinfoClick},     {"BSave", &Ttarvin1::BSaveClick},
    {"BLoad", &Ttarvin1::BLoadClick},     {"BitBtn1", &Ttarvin1::BitBtn1Click},
    {"Boprog", &Ttarvin1::BoprogClick},   {"GDrukuj", &Ttarvin1::GDrukujClick},
    {"Gzapisz", &Ttarvin1::GzapiszClick}, {"GPdf", &Ttarvin1::GPdfClick},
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
    // The returned callback holds the dialog by reference, so the dialog must outlive the print or
    // save that calls it.
    return [&dialog](double done) {
        // The fraction done is turned into thousandths and set only when that number changes:
        // 0.4567 gives 457, and a later 0.4571 gives 457 again, which sets nothing.
        if (const int value = qRound(done * kSteps); value != dialog.value())
            dialog.setValue(value);
        return !dialog.wasCanceled();
    };
}

} // namespace

void Ttarvin1::ConnectButtons()
{
    // Each name must be a button of the view's layout; the assert stops a debug build on a name
    // the layout lacks.
    for (const auto& [name, action] : kButtonActions) {
        QAbstractButton* button = view_->Button(name);
        Q_ASSERT(button);
        connect(button, &QAbstractButton::clicked, this, action);
    }
}

void Ttarvin1::CProfesjaClick(bool ticked)
{
    // The tick and the sheet's rule for it run in one Edit, so the controls show the rule's
    // result.
    Edit([ticked](Sheet& sheet, AdditionalInfo&) {
        sheet.CProfesja = ticked;
        sheet.CProfesjaClick();
    });
}

void Ttarvin1::BoprogClick() { Exec(*Foprog_); }

void Ttarvin1::BinfoClick()
{
    // The notes window is taken as it stands, however it was closed.
    Exec(*FInfo_);
    infoShown_ = FInfo_->Info();
    Edit([this](Sheet&, AdditionalInfo& info) { info = infoShown_; });
}

void Ttarvin1::BitBtn1Click()
{
    if (Exec(*Frasa_) != QDialog::Accepted)
        return;
    RaceChoice choice = Frasa_->Choice();
    // The whole reset is one Edit; afterwards the race window is given the choice again.
    Edit([&](Sheet& sheet, AdditionalInfo& info) { ResetCharacter(sheet, info, choice); });
    Frasa_->SetChoice(choice);
}

std::optional<QString> Ttarvin1::ChooseFile(QFileDialog& dialog, const QString& proposed)
{
    dialog.selectFile(proposed);
    for (;;) {
        if (Exec(dialog) != QDialog::Accepted)
            return std::nullopt;
        const QString path = dialog.selectedFiles().value(0);
        // A save needs its folder; the dialog asks again rather than let the
        // save fail. The open dialog takes any name.
        const QDir folder = QFileInfo(path).absoluteDir();
        // A save into a folder that does not exist shows a warning and opens the dialog again,
        // which keeps its state.
        if (dialog.acceptMode() == QFileDialog::AcceptOpen || folder.exists())
            return path;
        ShowBox(QMessageBox::Warning,
                QStringLiteral("Folder %1 nie istnieje.").arg(QDir::toNativeSeparators(folder.path())),
                "FolderMissing");
    }
}

void Ttarvin1::BSaveClick()
{
    const std::optional<QString> path = ChooseFile(DSave(), CharacterFile::ProposedName(sheet_));
    if (!path)
        return;
    // A set Failure is the error's text; a successful save shows no message.
    if (const Failure failure = CharacterFile::Save(*path, sheet_, info_))
        ReportError(*failure);
}

void Ttarvin1::BLoadClick()
{
    if (const std::optional<QString> path = ChooseFile(DLoad(), lastLoad_))
        LoadFile(*path);
}

void Ttarvin1::LoadFile(const QString& path)
{
    // Remembered before the load, so even a failed load proposes the same file next time.
    lastLoad_ = QFileInfo(path).absoluteFilePath();
    Failure failure;
    // Loading inside Edit means the view is refreshed with whatever Load left in the sheet and
    // notes, whether or not it failed.
    Edit([&](Sheet& sheet, AdditionalInfo& info) { failure = CharacterFile::Load(path, sheet, info); });
    if (failure)
        ReportError(*failure);
}

void Ttarvin1::GzapiszClick()
{
    const std::optional<QString> path = ChooseFile(DZapisz(), ReportProposedName(sheet_));
    if (!path)
        return;
    // The report is built only after the file is chosen; an error in it has already been shown by
    // ReportNow, and nothing is appended.
    const std::optional<std::vector<std::string>> report = ReportNow();
    if (!report)
        return;
    if (const Failure failure = AppendReport(*path, *report))
        return ReportError(*failure);
    ShowBox(QMessageBox::NoIcon, ReportAppendedMessage(), "Message");
}

void Ttarvin1::GDrukujClick()
{
    // The default printer is checked before the print dialog opens, and the report is built only
    // after the dialog is accepted.
    if (const Failure failure = CheckDefaultPrinter())
        return ReportError(*failure);
    if (Exec(DDrukuj()) != QDialog::Accepted)
        return;
    const std::optional<std::vector<std::string>> report = ReportNow();
    if (!report)
        return;
    QProgressDialog progress(QStringLiteral("Drukowanie raportu…"), {}, 0, 0, this);
    // A cancel from the progress dialog ends silently; any other failure is shown.
    if (const Failure failure = PrintReport(*printer_, *report, Follow(progress)); failure && failure != Cancelled())
        ReportError(*failure);
}

void Ttarvin1::GPdfClick()
{
    // The counter boxes are read first, as the report reads them: a box that
    // holds no integer stops here, before a file is chosen.
    const std::optional<std::vector<std::string>> report = ReportNow();
    if (!report)
        return;
    const std::optional<QString> path = ChooseFile(DPdf(), ProposedFileName(sheet_, u"pdf"));
    if (!path)
        return;
    // The page is drawn from the view as it is shown, into the area the PDF gives.
    const CharacterPdf::SheetPainter page = [this](QPainter& painter, const QRectF& area) {
        PaintSheetPage(*view_, painter, area);
    };
    // One page, the sheet with the report; the document's title is the sheet's Eimie text.
    const CharacterPdf::Document document{QString::fromStdString(sheet_.Eimie), CharacterPdf::ProgramCreator(),
                                          {{page, *report}}};
    QProgressDialog progress(QStringLiteral("Zapisywanie karty postaci…"), {}, 0, 0, this);
    if (const Failure failure = CharacterPdf::Save(*path, document, Follow(progress)))
        return failure == Cancelled() ? void() : ReportError(*failure);
    ShowBox(QMessageBox::NoIcon, CharacterPdf::SavedMessage(), "Message");
}

std::optional<std::vector<std::string>> Ttarvin1::ReportNow()
{
    // Date and time come from one reading of the clock, so they agree.
    const ReportDateTime now = LocalDateTime();
    ReportResult report = RaportPostaci(sheet_, info_, now.Date, now.Time);
    if (report.Error) {
        ReportError(*report.Error);
        return std::nullopt;
    }
    return std::move(report.Lines);
}

void Ttarvin1::ReportError(const QString& text)
{
    ShowBox(QMessageBox::Critical, text + u'.', "ErrorReport");
}

void Ttarvin1::ShowBox(QMessageBox::Icon icon, const QString& text, const char* name)
{
    QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok, this);
    // The object name tells one box from another, for example to an Exec that answers boxes.
    box.setObjectName(QString::fromLatin1(name));
    Exec(box);
}

} // namespace zelmor
