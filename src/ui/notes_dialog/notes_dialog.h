#pragma once

#include "model/additional_info.h"
#include "ui/notes_dialog/notes_memo.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace zelmor {

// The memo's text as its hard lines: a final line break adds no line.
Memo MemoLines(const QString& text);
// The lines as the memo shows them, each ended by a line break, so that
// MemoLines gives them back whole, empty last lines included.
QString MemoText(const Memo& lines);

// The notes window (the form once called TFInfo): free notes on the character and whether
// they go into the report. Created once; keeps its contents however it closes.
class NotesDialog : public QDialog {
    Q_OBJECT
public:
    // A memo line longer than this keeps its shaped glyphs between paints.
    static constexpr int kLongLine = 1000;

    explicit NotesDialog(QWidget* parent = nullptr);

    // The notes as the window holds them, every character kept as typed.
    AdditionalInfo Info() const;
    void SetInfo(const AdditionalInfo& info);

    QPlainTextEdit* memo() const
    {
        Fill();
        return memo_;
    }
    QCheckBox* includeInReport() const { return includeInReport_; }
    // Whether the shown window is still putting long notes into the memo.
    bool Filling() const;
    QPushButton* okButton() const { return okButton_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Notes given while the window is hidden reach the memo when it is shown
    // or looked at: laying out a memo of a million lines takes seconds, which
    // a load or an undo should not pay for a window no one has opened. Long
    // notes go in a part at a time, the first before the window shows and
    // the rest between events: the window opens at once and stays live, and
    // the memo is read-only until it holds them all.
    void StartFill() const;
    void FillPart() const;
    // All of the notes into the memo now, for code that looks at the memo.
    void Fill() const;
    void Filled() const;
    // The text of the notes the window holds until they are wholly in the
    // memo, and how much of it the memo has already.
    mutable std::optional<QString> pending_;
    mutable qsizetype filledTo_ = 0;

    NotesMemo* memo_;
    QCheckBox* includeInReport_;
    QPushButton* okButton_;
    QTimer* fillTimer_;
};

} // namespace zelmor
