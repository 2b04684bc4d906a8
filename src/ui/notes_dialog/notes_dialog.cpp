#include "ui/notes_dialog/notes_dialog.h"

#include "core/window_texts.h"
#include "ui/common/look.h"
#include "ui/common/utf8_text.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>

namespace zelmor {

namespace {

// Once a line is laid out Qt drops its shaped glyphs, and shapes the whole
// line again on every paint, the cursor's blink included: on a line of a
// megabyte that takes longer than the blink, and the window never rests.
// The memo's long lines keep theirs until the line changes or is laid out
// anew; short lines are cheap to shape again and too many to keep.
void KeepLongLinesShaped(QPlainTextEdit& memo)
{
    QTextDocument* doc = memo.document();
    // The document reports a change before it lays the changed lines out.
    QObject::connect(doc, &QTextDocument::contentsChange, &memo, [doc](int from, int, int added) {
        const QTextBlock last = doc->findBlock(std::min(from + added, doc->characterCount() - 1));
        for (QTextBlock block = doc->findBlock(from); block.isValid(); block = block.next()) {
            if (block.length() - 1 > NotesDialog::kLongLine) // less the line's break
                block.layout()->setCacheEnabled(true);
            if (block == last)
                break;
        }
    });
}

// A part of the notes put into the memo at once, in lines and in characters:
// well under a tenth of a second on the slowest machine we know, and enough
// for the first part to fill the memo's height.
constexpr qsizetype kPartLines = 2000;
constexpr qsizetype kPartChars = 64 * 1024;

// Where the part of the text from `from` ends: after whole lines, at least one.
qsizetype PartEnd(const QString& text, qsizetype from)
{
    const qsizetype cap = std::min(text.size(), from + kPartChars);
    qsizetype end = from;
    for (qsizetype lines = 0; lines < kPartLines && end < cap; ++lines)
        end = text.indexOf(u'\n', end) + 1; // the text ends with a line break
    return end;
}

} // namespace

Memo MemoLines(const QString& text) { return Memo::FromText(text.toStdString()); }

QString MemoText(const Memo& lines) { return QString::fromStdString(lines.Text()); }

NotesDialog::NotesDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint),
      memo_(new NotesMemo(this)), includeInReport_(new QCheckBox(FromUtf8(window_texts::kNotesInReport), this)),
      okButton_(new QPushButton(QStringLiteral("OK"), this)), fillTimer_(new QTimer(this))
{
    setObjectName(QStringLiteral("FInfo"));
    setWindowTitle(FromUtf8(window_texts::kNotesTitle));
    setFont(SheetFont());
    setFixedSize(325, 227);

    memo_->setObjectName(QStringLiteral("MInfo"));
    memo_->setAccessibleName(FromUtf8(window_texts::kNotesMemoName));
    // The sheet's font has every character the memo can hold: other fonts
    // add none, and asking them costs, for a character no font has, a look
    // into every installed font, a million times on a line of form feeds.
    QFont memoFont = SheetFont();
    memoFont.setStyleStrategy(QFont::NoFontMerging);
    memo_->setFont(memoFont);
    memo_->setGeometry(0, 0, 325, 177);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A long line runs on out of sight (the view follows the cursor): the
    // memo has no horizontal bar.
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    KeepLongLinesShaped(*memo_);
    // Ctrl+Y redoes here as in the main window; where it is the desktop's
    // own redo key the memo takes it first, and Ctrl+Shift+Z redoes too.
    auto* redo = new QShortcut(Qt::CTRL | Qt::Key_Y, memo_, nullptr, nullptr, Qt::WidgetShortcut);
    connect(redo, &QShortcut::activated, memo_, &QPlainTextEdit::redo);

    includeInReport_->setObjectName(QStringLiteral("CDolacz"));
    includeInReport_->setGeometry(32, 195, 185, 17);

    okButton_->setObjectName(QStringLiteral("Button1"));
    okButton_->setGeometry(224, 192, 75, 25);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    connect(fillTimer_, &QTimer::timeout, this, &NotesDialog::FillPart);
}

AdditionalInfo NotesDialog::Info() const
{
    return {MemoLines(pending_ ? *pending_ : memo_->Text()), includeInReport_->isChecked()};
}

bool NotesDialog::Filling() const { return fillTimer_->isActive(); }

void NotesDialog::SetInfo(const AdditionalInfo& info)
{
    fillTimer_->stop();
    pending_ = MemoText(info.MInfo);
    if (isVisible())
        StartFill();
    includeInReport_->setChecked(info.CDolacz);
}

void NotesDialog::StartFill() const
{
    if (!pending_ || fillTimer_->isActive())
        return;
    filledTo_ = PartEnd(*pending_, 0);
    // The memo's undo starts with the notes whole, not with their parts.
    memo_->document()->setUndoRedoEnabled(false);
    memo_->SetText(pending_->first(filledTo_));
    if (filledTo_ == pending_->size())
        return Filled();
    memo_->setReadOnly(true);
    memo_->viewport()->setCursor(Qt::BusyCursor);
    fillTimer_->start(0);
}

void NotesDialog::FillPart() const
{
    const qsizetype end = PartEnd(*pending_, filledTo_);
    // A cursor of its own: the memo's stays where the user has it.
    memo_->AppendText(QStringView(*pending_).sliced(filledTo_, end - filledTo_));
    filledTo_ = end;
    if (filledTo_ == pending_->size())
        Filled();
}

void NotesDialog::Fill() const
{
    StartFill();
    while (fillTimer_->isActive())
        FillPart();
}

void NotesDialog::Filled() const
{
    fillTimer_->stop();
    pending_.reset();
    memo_->document()->setUndoRedoEnabled(true);
    memo_->setReadOnly(false);
    memo_->viewport()->setCursor(Qt::IBeamCursor);
}

void NotesDialog::showEvent(QShowEvent* event)
{
    StartFill();
    QDialog::showEvent(event);
}

} // namespace zelmor
