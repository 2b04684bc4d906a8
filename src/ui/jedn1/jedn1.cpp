/*
 * Builds the main window around its SheetView and turns each of the view's signals into an Edit of
 * the sheet. Every Edit ends in Refresh, which shows the sheet and, once Attach has supplied the
 * small windows, brings the notes window in line with info_. The print dialog and its printer are
 * made together on first use.
 */
#include "jedn1.h"

#include "common/look.h"
#include "info/info.h"
#include "jedn1/sheet_view.h"

#include <QPrintDialog>

namespace zelmor {

Ttarvin1::Ttarvin1()
    : Exec([](QDialog& dialog) { return dialog.exec(); }), view_(new SheetView(this)),
      fileDialogs_(*this), lastLoad_(QStringLiteral("postacie.tmr"))
{
    setObjectName(QStringLiteral("tarvin1"));
    setWindowTitle(ApplicationTitle());
    setFont(SheetFont());
    setGeometry(200, 100, 582, 448);
    connect(view_, &SheetView::stepped, this, [this](SpinnerMember spinner, Direction direction) {
        Edit([&](Sheet& sheet, AdditionalInfo&) { sheet.UserStep(spinner, direction); });
    });
    connect(view_, &SheetView::released, this, [this](SpinnerMember spinner) {
        Edit([&](Sheet& sheet, AdditionalInfo&) { sheet.MouseUp(spinner); });
    });
    connect(view_, &SheetView::textEdited, this, [this](TextMember box, const QString& text) {
        Edit([&](Sheet& sheet, AdditionalInfo&) { sheet.SetText(box, text.toStdString()); });
    });
    connect(view_, &SheetView::professionClicked, this, &Ttarvin1::CProfesjaClick);
    ConnectButtons();
    Refresh();
}

// The print dialog refers to the printer, which goes before the child widgets.
Ttarvin1::~Ttarvin1() { delete DDrukuj_; }

void Ttarvin1::Attach(TFoprog& foprog, TFrasa& frasa, TFInfo& finfo)
{
    Foprog_ = &foprog;
    Frasa_ = &frasa;
    FInfo_ = &finfo;
    Refresh();
}

void Ttarvin1::Edit(const std::function<void(Sheet&, AdditionalInfo&)>& change)
{
    change(sheet_, info_);
    Refresh();
}

void Ttarvin1::Refresh()
{
    view_->Show(sheet_);
    // The notes are set only when they differ, so a window already holding the same notes is left
    // as it is.
    if (FInfo_ && FInfo_->Info() != info_)
        FInfo_->SetInfo(info_);
}

QPrintDialog& Ttarvin1::DDrukuj()
{
    // The printer is owned here and the dialog only points at it, so the destructor deletes the
    // dialog first.
    if (!DDrukuj_) {
        printer_ = std::make_unique<QPrinter>();
        DDrukuj_ = new QPrintDialog(printer_.get(), this);
        DDrukuj_->setObjectName(QStringLiteral("DDrukuj"));
        DDrukuj_->setOptions(QAbstractPrintDialog::PrintShowPageSize);
    }
    return *DDrukuj_;
}

} // namespace zelmor
