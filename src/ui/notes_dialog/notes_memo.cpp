#include "ui/notes_dialog/notes_memo.h"

#include "ui/common/cp1250_input.h"

#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace zelmor {

namespace {

// The block format's properties that carry the numbers of the seams before
// and after the block; 0 (no property) is a line break.
constexpr int kSeamBefore = QTextFormat::UserProperty;
constexpr int kSeamAfter = QTextFormat::UserProperty + 1;

struct Seams {
    int before = 0;
    int after = 0;
    bool operator==(const Seams&) const = default;
};

Seams SeamsOf(const QTextFormat& format) { return {format.intProperty(kSeamBefore), format.intProperty(kSeamAfter)}; }

Seams SeamsOf(const QTextBlock& block) { return block.isValid() ? SeamsOf(block.blockFormat()) : Seams{}; }

// Whether the block goes on the line of the block before it.
bool IsPiece(const QTextBlock& block)
{
    const int seam = SeamsOf(block.previous()).after;
    return seam != 0 && seam == SeamsOf(block).before;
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

// The last item of an undo step the memo has a part in. Qt's undo and redo
// put a step's text and block formats back exactly as they were, seams and
// line breaks alike: undone or redone, it tells the memo to leave the marks
// be (a break it puts back may be a seam). It also ends the step, so that no
// typing after it joins the step: a character that came in as "?" is undone
// on its own. It changes nothing itself.
class LeavesMarksBe : public QAbstractUndoItem {
public:
    explicit LeavesMarksBe(bool& restoring) : restoring_(restoring) {}
    void undo() override { restoring_ = true; }
    void redo() override { restoring_ = true; }

private:
    bool& restoring_;
};

} // namespace

NotesMemo::NotesMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    // The document says what an edit changed before it says that it is over;
    // the memo looks at the change when it is over, so that what it does
    // joins the edit's undo step (an edit block is closed by then).
    QTextDocument* doc = document();
    connect(doc, &QTextDocument::contentsChange, this, [this](int from, int, int added) {
        // The document says it once for each edit, just before it says the
        // edit is over (and, unasked, when it is cleared, as the first part
        // of an edit).
        if (ownEdit_)
            return;
        changedFrom_ = from;
        changedTo_ = from + added;
    });
    connect(doc, &QTextDocument::contentsChanged, this, &NotesMemo::AfterEdit);
}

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
    ownEdit_ = true;
    // One edit: a cursor lays out its block after every insertion outside
    // one, which would lay out every piece.
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const int from = cursor.position();
    std::vector<int> pieceStarts;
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
                cursor.insertBlock();
                pieceStarts.push_back(cursor.position());
            }
            cursor.insertText(text.sliced(at, end - at).toString());
            if (end < text.size())
                cursor.insertBlock();
            asIs = std::min(end + 1, text.size());
        }
        start = end + 1;
    }
    cursor.insertText(text.sliced(asIs).toString());
    Mark(from, cursor.position(), &pieceStarts);
    document()->appendUndoItem(new LeavesMarksBe(restoring_));
    cursor.endEditBlock();
    blockCount_ = document()->blockCount();
    ownEdit_ = false;
}

void NotesMemo::AfterEdit()
{
    // An undo or a redo says so once, for the edit it is.
    const bool restored = std::exchange(restoring_, false);
    if (ownEdit_)
        changedFrom_ = -1;
    if (changedFrom_ < 0)
        return;
    QTextDocument* doc = document();
    const int from = changedFrom_;
    // The reported range may reach past the document's closing break.
    int to = std::min(changedTo_, doc->characterCount() - 1);
    changedFrom_ = changedTo_ = -1;
    // Whether the edit made or removed a break: only such an edit moves marks.
    const bool breaks = doc->blockCount() != blockCount_ || doc->findBlock(from) != doc->findBlock(to);
    blockCount_ = doc->blockCount();
    if (restored)
        return;
    QTextCursor cursor(doc);
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    const QString old = cursor.selectedText();
    QString fitted = old;
    const bool fit = FitToCp1250(fitted);
    // An edit with no break may still have changed a mark: a paste at a
    // block's start gives the block the pasted text's format.
    if (!fit && !breaks && Marks(from, to, nullptr).empty())
        return;
    ownEdit_ = true;
    // Part of the edit's own undo step, which is an edit block: Qt makes
    // every edit that adds or removes a break one, and so does a paste.
    cursor.joinPreviousEditBlock();
    if (fit) {
        // Each character on its own, from the last: rewriting the range whole
        // would make its breaks anew and lose the marks of its blocks.
        for (qsizetype i = old.size(); i-- > 0;) {
            const bool pair = i > 0 && old[i].isLowSurrogate() && old[i - 1].isHighSurrogate();
            const qsizetype at = pair ? i - 1 : i;
            QString character = old.sliced(at, pair ? 2 : 1);
            if (FitToCp1250(character)) {
                QTextCursor one(doc);
                one.setPosition(from + static_cast<int>(at));
                one.setPosition(from + static_cast<int>(i) + 1, QTextCursor::KeepAnchor);
                one.insertText(character);
                to -= static_cast<int>(i - at);
            }
            i = at;
        }
    }
    Mark(from, to, nullptr);
    if (breaks)
        doc->appendUndoItem(new LeavesMarksBe(restoring_));
    cursor.endEditBlock();
    ownEdit_ = false;
}

void NotesMemo::Mark(int from, int to, const std::vector<int>* pieceStarts)
{
    const std::vector<std::pair<QTextBlock, std::pair<int, int>>> changes = Marks(from, to, pieceStarts);
    if (changes.empty())
        return;
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (const auto& [block, seams] : changes) {
        QTextBlockFormat format = block.blockFormat();
        for (const auto& [property, seam] : {std::pair{kSeamBefore, seams.first}, {kSeamAfter, seams.second}}) {
            if (seam != 0)
                format.setProperty(property, seam);
            else
                format.clearProperty(property);
        }
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
    cursor.endEditBlock();
}

std::vector<std::pair<QTextBlock, std::pair<int, int>>> NotesMemo::Marks(int from, int to,
                                                                         const std::vector<int>* pieceStarts)
{
    QTextDocument* doc = document();
    const QTextBlock head = doc->findBlock(from);
    const QTextBlock tail = doc->findBlock(std::min(to, doc->characterCount() - 1));
    std::vector<std::pair<QTextBlock, std::pair<int, int>>> changes;
    int before = SeamsOf(head.previous()).after;
    for (QTextBlock block = head; block.isValid(); block = block.next()) {
        const Seams now = SeamsOf(block);
        Seams wanted{before, 0};
        if (block == tail)
            wanted.after = SeamsOf(block.next()).before;
        else if (pieceStarts && std::binary_search(pieceStarts->begin(), pieceStarts->end(), block.next().position()))
            wanted.after = ++lastSeam_;
        if (wanted != now)
            changes.emplace_back(block, std::pair{wanted.before, wanted.after});
        if (block == tail)
            break;
        before = wanted.after;
    }
    return changes;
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
    QHash<int, Seams> marks;
    const QList<QTextFormat> formats = doc->allFormats();
    for (int i = 0; i < formats.size(); ++i)
        if (formats[i].hasProperty(kSeamBefore) || formats[i].hasProperty(kSeamAfter))
            marks.insert(i, SeamsOf(formats[i]));
    std::vector<qsizetype> seams; // the breaks between pieces, in the text
    if (!marks.isEmpty()) {
        QTextBlock block = doc->findBlock(from);
        int after = marks.value(block.blockFormatIndex()).after;
        for (block = block.next(); block.isValid() && block.position() <= to; block = block.next()) {
            const Seams mark = marks.value(block.blockFormatIndex());
            if (after != 0 && mark.before == after)
                seams.push_back(block.position() - 1 - from);
            after = mark.after;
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
    // A typed character comes in fitted: fitting it after it came would be
    // an undo step apart from the typing, which Qt cannot join.
    QString text = event->text();
    if (FitToCp1250(text)) {
        QKeyEvent fitted(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                         event->nativeVirtualKey(), event->nativeModifiers(), text, event->isAutoRepeat(),
                         event->count());
        InOwnUndoStep([&] { QPlainTextEdit::keyPressEvent(&fitted); });
        return event->setAccepted(fitted.isAccepted());
    }
    QPlainTextEdit::keyPressEvent(event);
}

void NotesMemo::inputMethodEvent(QInputMethodEvent* event)
{
    QString commit = event->commitString();
    if (!FitToCp1250(commit))
        return QPlainTextEdit::inputMethodEvent(event);
    QInputMethodEvent fitted(event->preeditString(), event->attributes());
    fitted.setCommitString(commit, event->replacementStart(), event->replacementLength());
    InOwnUndoStep([&] { QPlainTextEdit::inputMethodEvent(&fitted); });
    event->setAccepted(fitted.isAccepted());
}

void NotesMemo::InOwnUndoStep(const std::function<void()>& edit)
{
    QTextCursor step(document());
    step.beginEditBlock();
    // Each change of the edit is an item of the undo stack's.
    const int items = document()->availableUndoSteps();
    edit();
    if (document()->availableUndoSteps() != items)
        document()->appendUndoItem(new LeavesMarksBe(restoring_));
    step.endEditBlock();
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
    if (isReadOnly() || !source || !source->hasText())
        return QPlainTextEdit::insertFromMimeData(source);
    // Line breaks as the memo takes them from plain text, and the code page
    // kept here, so that the paste is one undo step. Long lines come in
    // pieces.
    QString text = source->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QChar::ParagraphSeparator, u'\n');
    FitToCp1250(text);
    // Always the memo's own insertion: Qt's gives a block the pasted text's
    // format when it lands at the block's start, a change it reports as
    // reaching past the block's break.
    QTextCursor cursor = textCursor();
    Insert(cursor, text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

} // namespace zelmor
