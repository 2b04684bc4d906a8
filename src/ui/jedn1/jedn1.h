#pragma once

#include "additional_info.h"
#include "sheet.h"

#include <QMessageBox>
#include <QPrinter>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QDialog;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPrintDialog;

namespace zelmor {

class TFInfo;
class TFoprog;
class TFrasa;
class UpDown;

// The main window: the character sheet. It owns the Sheet and the additional
// information; every control is bound by name to the sheet member of the same
// name, every event runs the sheet's rule or a button's action, and after each
// event every control is refreshed from the sheet.
class Ttarvin1 : public QWidget {
    Q_OBJECT
public:
    Ttarvin1();
    ~Ttarvin1() override;

    // The three small windows, created after this one.
    void Attach(TFoprog& foprog, TFrasa& frasa, TFInfo& finfo);

    const Sheet& sheet() const { return sheet_; }
    const AdditionalInfo& info() const { return info_; }

    // Runs a modal window, dialog or message box and returns its result.
    // Tests answer the dialogs here instead of a user.
    std::function<int(QDialog&)> Exec;

    // The button actions, named after the buttons.
    void BoprogClick();
    void BinfoClick();
    void BitBtn1Click();
    void BSaveClick();
    void BLoadClick();
    void GzapiszClick();
    void GDrukujClick();
    void CProfesjaClick();

    // The dialogs are made on first use: building them (icons, a file-system
    // model, the printer plugin) would double the time to the first paint.
    QFileDialog& DSave();
    QFileDialog& DLoad();
    QFileDialog& DZapisz();
    QPrintDialog& DDrukuj();

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct SpinnerControl {
        Spinner Sheet::*member;
        QLineEdit* box;
    };
    struct TextControl {
        std::string Sheet::*member;
        QLineEdit* box;
    };
    struct CounterControl {
        CounterBox Sheet::*member;
        QLineEdit* box;
    };
    struct LabelControl {
        Label Sheet::*member;
        QLabel* label;
    };

    void Build();
    QLabel* AddLabel(const char* name, const QString& text, bool bold);
    QLineEdit* AddBox(const char* name, QRect geometry, bool readOnly);
    void AddSpinner(const char* name, const char* box, QRect boxGeometry, int spinnerX);
    void AddText(std::string Sheet::*member, QLineEdit* box, bool typed);

    // Every control from the sheet; a control whose text already matches is
    // left alone, so typing and the cursor are never disturbed.
    void Refresh();
    void Step(Spinner Sheet::*member, Direction direction);
    void Release(Spinner Sheet::*member);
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

    std::vector<SpinnerControl> spinners_;
    std::vector<TextControl> texts_;
    std::vector<CounterControl> counters_;
    std::vector<LabelControl> labels_;
    QLineEdit* EProfesja_ = nullptr;
    QCheckBox* CProfesja_ = nullptr;

    QFileDialog* DSave_ = nullptr;
    QFileDialog* DLoad_ = nullptr;
    QFileDialog* DZapisz_ = nullptr;
    std::unique_ptr<QPrinter> printer_;
    QPrintDialog* DDrukuj_ = nullptr;
    QString lastLoad_;
};

} // namespace zelmor
