#pragma once

#include <QPlainTextEdit>
#include <QStringView>
#include <QTextBlock>

#include <functional>
#include <utility>
#include <vector>

class QTextCursor;

namespace zelmor {

// The memo of the notes window, its text always within Windows-1250. Qt lays
// out and draws a line of its memo whole, and a tab is a text item of its
// own: on a line of a megabyte of tabs every paint, the cursor's blink
// included, took a second. A line longer than kPiece characters is therefore
// shown in pieces of at most that many and kPieceTabs tabs, one under the
// other, each a block of the memo's document; the notes keep it one line.
//
// The break between two pieces (a seam) is marked in both blocks' formats
// with a number of its own: the block before it ends on that number, the
// block after it starts on it; any other break is a line break. Qt copies a
// block's format to the new block when it splits one and keeps either
// block's format when it joins two, by rules of its own, so the memo never
// reads a mark an edit may have copied: after every edit that makes or
// removes a break it gives the blocks the edit touched their marks anew, as
// part of the edit's undo step. The breaks before the first of them and
// after the last are what the untouched neighbours say; every break the edit
// made is a line break (the memo makes its own seams, and marks them). Qt's
// undo and redo put the marks back as they were, and are left be.
class NotesMemo : public QPlainTextEdit {
public:
    static constexpr qsizetype kPiece = 2048;
    static constexpr qsizetype kPieceTabs = 256;

    explicit NotesMemo(QWidget* parent = nullptr);

    // The memo's text, its long lines in pieces; the cursor at the start.
    void SetText(const QString& text);
    // Text added at the end, its long lines in pieces; the cursor stays.
    void AppendText(QStringView text);
    // The notes as the memo holds them: its lines, each followed by a line
    // break (a line separator is one too), every character kept as typed.
    QString Text() const;

protected:
    // Backspace and Delete at the edge of a piece delete the character
    // beyond it, as in the line the piece is part of; a typed character
    // Windows-1250 cannot hold comes in as "?".
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    // A copy takes the line whole, without the breaks between its pieces.
    QMimeData* createMimeDataFromSelection() const override;
    // Pasted or dropped text brings its long lines in pieces too.
    void insertFromMimeData(const QMimeData* source) override;

private:
    void Insert(QTextCursor& cursor, QStringView text);
    // The edit as an undo step of its own, which no typing before or after
    // it joins.
    void InOwnUndoStep(const std::function<void()>& edit);
    // The text of the range, pieces joined and line breaks as "\n".
    QString Joined(int from, int to) const;
    // After an edit by anyone but the memo (the user's keys, a paste, code):
    // characters Windows-1250 cannot hold become "?", and the marks of the
    // blocks it touched are set anew, both in the edit's own undo step.
    void AfterEdit();
    // Gives the blocks from the one at `from` to the one at `to` their marks:
    // the first and the last as their untouched neighbours say, and a seam
    // before each block inside that starts at one of pieceStarts (none when
    // it is null).
    void Mark(int from, int to, const std::vector<int>* pieceStarts);
    // The blocks Mark changes, each with the numbers of its seams before and
    // after it.
    std::vector<std::pair<QTextBlock, std::pair<int, int>>> Marks(int from, int to,
                                                                  const std::vector<int>* pieceStarts);

    int lastSeam_ = 0;
    bool ownEdit_ = false;
    // Set while Qt undoes or redoes a step the memo had a part in.
    bool restoring_ = false;
    // The document's blocks after the last edit the memo looked at.
    int blockCount_ = 1;
    // The part of the document the edit not yet looked at changed.
    int changedFrom_ = -1;
    int changedTo_ = -1;
};

} // namespace zelmor
