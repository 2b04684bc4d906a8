#include "ui/notes_dialog/notes_memo.h"

#include "ui/common/cp1250_input.h"

#include <QHash>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace zelmor {

namespace {

// The block format's property that marks a piece, and its number.
constexpr int kPieceMark = QTextFormat::UserProperty;

int PieceMark(const QTextBlock& block) { return block.blockFormat().intProperty(kPieceMark); }

// Whether the block goes on the line of the block before it.
bool IsPiece(const QTextBlock& block)
{
    const int mark = PieceMark(block);
    return mark != 0 && block.previous().isValid() && PieceMark(block.previous()) != mark;
}

// Where the piece from `at` ends in a line ending at lineEnd; a pair of
// surrogates stays whole.
qsizetype PieceEnd(QStringView text, qsizetype at, qsizetype lineEnd)
{
    const qsizetype last = std::min(lineEnd, at + NotesMemo::kPiece);
    qsizetype end = at;
    for (qsizetype tabs = 0; end < last && tabs < NotesMemo::kPieceTabs; ++end)
        tabs += text[end] == u'\t';
    if (end < lineEnd && text[end - 1].isHighSurrogate())
        --end;
    return end;
}

bool HasLongLine(QStringView text)
{
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        if (end - start > NotesMemo::kPiece)
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace

NotesMemo::NotesMemo(QWidget* parent) : QPlainTextEdit(parent) {}

void NotesMemo::SetText(const QString& text)
{
    if (!HasLongLine(text))
        return setPlainText(text);
    setPlainText(QString());
    QTextCursor cursor(document());
    Insert(cursor, text);
    setTextCursor(QTextCursor(document()));
}

void NotesMemo::AppendText(QStringView text)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    Insert(cursor, text);
}

void NotesMemo::Insert(QTextCursor& cursor, QStringView text)
{
    // One edit: a cursor lays out its block after every insertion outside
    // one, which would lay out every piece.
    cursor.beginEditBlock();
    qsizetype asIs = 0; // where the text not yet inserted starts
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        if (end - start > kPiece) {
            cursor.insertText(text.sliced(asIs, start - asIs).toString());
            qsizetype at = start;
            for (qsizetype pieceEnd = PieceEnd(text, at, end); pieceEnd < end;
                 at = pieceEnd, pieceEnd = PieceEnd(text, at, end)) {
                cursor.insertText(text.sliced(at, pieceEnd - at).toString());
                QTextBlockFormat piece;
                piece.setProperty(kPieceMark, ++lastPiece_);
                cursor.insertBlock(piece);
            }
            cursor.insertText(text.sliced(at, end - at).toString());
            if (end < text.size())
                cursor.insertBlock(QTextBlockFormat());
            asIs = std::min(end + 1, text.size());
        }
        start = end + 1;
    }
    cursor.insertText(text.sliced(asIs).toString());
    cursor.endEditBlock();
}

QString NotesMemo::Joined(int from, int to) const
{
    QTextDocument* doc = document();
    QString text;
    if (from == 0 && to == doc->characterCount() - 1) {
        text = doc->toRawText();
    } else {
        QTextCursor range(doc);
        range.setPosition(from);
        range.setPosition(to, QTextCursor::KeepAnchor);
        text = range.selectedText();
    }
    // The marks by format: a million lines are read without looking up a
    // million formats, and not at all when no line is in pieces.
    QHash<int, int> marks;
    const QList<QTextFormat> formats = doc->allFormats();
    for (int i = 0; i < formats.size(); ++i)
        if (formats[i].hasProperty(kPieceMark))
            marks.insert(i, formats[i].intProperty(kPieceMark));
    std::vector<qsizetype> seams; // the breaks between pieces, in the text
    if (!marks.isEmpty()) {
        QTextBlock block = doc->findBlock(from);
        int previous = marks.value(block.blockFormatIndex());
        for (block = block.next(); block.isValid() && block.position() <= to; block = block.next()) {
            const int mark = marks.value(block.blockFormatIndex());
            if (mark != 0 && mark != previous)
                seams.push_back(block.position() - 1 - from);
            previous = mark;
        }
    }
    qsizetype kept = 0;
    auto seam = seams.begin();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (seam != seams.end() && *seam == i) {
            ++seam;
            continue;
        }
        const QChar c = text[i];
        text[kept++] = c == QChar::ParagraphSeparator || c == QChar::LineSeparator ? QChar(u'\n') : c;
    }
    text.truncate(kept);
    return text;
}

QString NotesMemo::Text() const { return Joined(0, document()->characterCount() - 1); }

void NotesMemo::keyPressEvent(QKeyEvent* event)
{
    // Tab and Shift+Tab, with Ctrl too, move the focus on, as from a one-line
    // box: no key puts a tab into the notes, though notes loaded with tabs
    // keep them. (QPlainTextEdit's own focusNextPrevChild refuses while it
    // is editable.)
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        QWidget::focusNextPrevChild(event->key() == Qt::Key_Tab && !event->modifiers().testFlag(Qt::ShiftModifier));
        return event->accept();
    }
    QTextCursor cursor = textCursor();
    if (!isReadOnly() && !cursor.hasSelection()) {
        if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier) && cursor.atBlockStart() &&
            IsPiece(cursor.block())) {
            while (cursor.atBlockStart() && IsPiece(cursor.block()))
                cursor.movePosition(QTextCursor::PreviousCharacter);
            cursor.deletePreviousChar();
            return event->accept();
        }
        if (event->matches(QKeySequence::Delete) && cursor.atBlockEnd() && IsPiece(cursor.block().next())) {
            while (cursor.atBlockEnd() && IsPiece(cursor.block().next()))
                cursor.movePosition(QTextCursor::NextCharacter);
            cursor.deleteChar();
            return event->accept();
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

QMimeData* NotesMemo::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    const QTextBlock first = document()->findBlock(cursor.selectionStart());
    for (QTextBlock block = first.next(); block.isValid() && block.position() <= cursor.selectionEnd();
         block = block.next()) {
        if (IsPiece(block)) {
            auto* data = new QMimeData;
            data->setText(Joined(cursor.selectionStart(), cursor.selectionEnd()));
            return data;
        }
    }
    return QPlainTextEdit::createMimeDataFromSelection();
}

void NotesMemo::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !source || !source->hasText() || !HasLongLine(source->text()))
        return QPlainTextEdit::insertFromMimeData(source);
    // Line breaks as the memo takes them from plain text, and the code page
    // kept here: fitting it afterwards would write the pieces anew as lines.
    QString text = source->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QChar::ParagraphSeparator, u'\n');
    FitToCp1250(text);
    QTextCursor cursor = textCursor();
    Insert(cursor, text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

} // namespace zelmor
