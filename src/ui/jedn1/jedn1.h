#pragma once

#include "additional_info.h"
#include "jedn1/file_dialogs.h"
#include "sheet.h"

#include <QMessageBox>
#include <QPrinter>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QPrintDialog;

namespace zelmor {

class SheetView;
class TFInfo;
class TFoprog;
class TFrasa;

// The main window: the shell around the character sheet. It owns the Sheet
// and the additional information, shows them in its SheetView, and runs the
// sheet's rules and the buttons' actions. Every change of the character goes
// through Edit, which applies it and shows the result.
class Ttarvin1 : public QWidget {
    Q_OBJECT
public:
    Ttarvin1();
    ~Ttarvin1() override;

    // The three small windows, created after this one.
    void Attach(TFoprog& foprog, TFrasa& frasa, TFInfo& finfo);

    const Sheet& sheet() const { return sheet_; }
    const AdditionalInfo& info() const { return info_; }
    SheetView& view() const { return *view_; }

    // Runs a modal window, dialog or message box and returns its result.
    // Tests answer the dialogs here instead of a user.
    std::function<int(QDialog&)> Exec;

    // The button actions, named after the buttons (actions.cpp).
    void BoprogClick();
    void BinfoClick();
    void BitBtn1Click();
    void BSaveClick();
    void BLoadClick();
    void GzapiszClick();
    void GDrukujClick();
    void CProfesjaClick(bool ticked);

    // The dialogs, made on first use (building them would double the time to
    // the first paint).
    QFileDialog& DSave() { return fileDialogs_.Get(kDSave); }
    QFileDialog& DLoad() { return fileDialogs_.Get(kDLoad); }
    QFileDialog& DZapisz() { return fileDialogs_.Get(kDZapisz); }
    QPrintDialog& DDrukuj();

private:
    // The one way the character changes: the change is applied to the sheet
    // and the notes, and every control shows the result.
    void Edit(const std::function<void(Sheet&, AdditionalInfo&)>& change);
    void Refresh();
    void ConnectButtons();
    void ReportError(const QString& text);
    // A message box with the program's title, run through Exec.
    void ShowBox(QMessageBox::Icon icon, const QString& text, const char* name);
    // The chosen path of a confirmed file dialog, or nothing when cancelled.
    std::optional<QString> ChooseFile(QFileDialog& dialog, const QString& proposed);

    Sheet sheet_;
    AdditionalInfo info_;
    TFoprog* Foprog_ = nullptr;
    TFrasa* Frasa_ = nullptr;
    TFInfo* FInfo_ = nullptr;

    SheetView* view_;
    FileDialogs fileDialogs_;
    std::unique_ptr<QPrinter> printer_;
    QPrintDialog* DDrukuj_ = nullptr;
    QString lastLoad_;
};

} // namespace zelmor
