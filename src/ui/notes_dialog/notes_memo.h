#pragma once

#include <QPlainTextEdit>
#include <QStringView>

class QTextCursor;

namespace zelmor {

// The memo of the notes window. Qt lays out and draws a line of its memo
// whole, and a tab is a text item of its own: on a line of a megabyte of
// tabs every paint, the cursor's blink included, took a second. A line
// longer than kPiece characters is therefore shown in pieces of at most that
// many and kPieceTabs tabs, one under the other, each a block of the memo's
// document; the notes keep it one line. Each piece after a line's first is marked in its block's
// format with a number of its own, so a block that Qt splits off a piece
// (Return in it) carries its piece's number twice and is a line of its own,
// and a merge keeps the first block's mark, as the text it keeps says.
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
    // beyond it, as in the line the piece is part of.
    void keyPressEvent(QKeyEvent* event) override;
    // A copy takes the line whole, without the breaks between its pieces.
    QMimeData* createMimeDataFromSelection() const override;
    // Pasted or dropped text brings its long lines in pieces too.
    void insertFromMimeData(const QMimeData* source) override;

private:
    void Insert(QTextCursor& cursor, QStringView text);
    // The text of the range, pieces joined and line breaks as "\n".
    QString Joined(int from, int to) const;

    int lastPiece_ = 0;
};

} // namespace zelmor
