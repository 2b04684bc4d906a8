#pragma once

#include "additional_info.h"

#include <QDialog>

#include <string>
#include <vector>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace zelmor {

// The memo's text as its hard lines: a final line break adds no line.
std::vector<std::string> MemoLines(const QString& text);
// The lines as the memo shows them, each ended by a line break, so that
// MemoLines gives them back whole, empty last lines included.
QString MemoText(const std::vector<std::string>& lines);

// The additional-information window: free notes on the character and whether
// they go into the report. Created once; keeps its contents however it closes.
class TFInfo : public QDialog {
    Q_OBJECT
public:
    explicit TFInfo(QWidget* parent = nullptr);

    // The notes as the window holds them, every character kept as typed.
    AdditionalInfo Info() const;
    void SetInfo(const AdditionalInfo& info);

    QPlainTextEdit* MInfo() const { return MInfo_; }
    QCheckBox* CDolacz() const { return CDolacz_; }
    QPushButton* Button1() const { return Button1_; }

private:
    QString MemoRawText() const;

    QPlainTextEdit* MInfo_;
    QCheckBox* CDolacz_;
    QPushButton* Button1_;
};

} // namespace zelmor
