#include "ui/notes_dialog/notes_memo.h"

#include "program_test.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <functional>
#include <string>

namespace zelmor::test {
namespace {

using namespace Qt::StringLiterals;

constexpr int kPiece = static_cast<int>(NotesMemo::kPiece);

// A line of two pieces and a bit, a tab among letters, each character told
// from its neighbours by its place: fewer tabs than a piece may hold.
std::string LongLine()
{
    std::string line;
    for (int i = 0; i < 2 * kPiece + 100; ++i)
        line += "abcdefgh\t"[i % 9];
    return line;
}

const std::string kLine = LongLine();

// The line between two short ones, as the notes window shows it.
class NotesInPieces : public ::testing::Test {
public:
    NotesInPieces()
    {
        finfo.SetInfo({Memo{"przed", kLine, "po"}, false});
        finfo.show();
        memo = finfo.memo();
    }

    // The cursor on a character of a block of the memo.
    void PutCursor(int block, int column, int anchorBlock = -1, int anchorColumn = 0)
    {
        QTextCursor cursor(memo->document());
        if (anchorBlock >= 0)
            cursor.setPosition(memo->document()->findBlockByNumber(anchorBlock).position() + anchorColumn);
        cursor.setPosition(memo->document()->findBlockByNumber(block).position() + column,
                           anchorBlock >= 0 ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
        memo->setTextCursor(cursor);
    }

protected:
    Memo Lines() const { return finfo.Info().MInfo; }

    NotesDialog finfo;
    QPlainTextEdit* memo;
};

// The long line is shown in pieces, one a block, and the notes keep it one
// line.
TEST_F(NotesInPieces, ShowsALongLineInPiecesAndKeepsItOneLine)
{
    QStringList blocks;
    for (QTextBlock block = memo->document()->firstBlock(); block.isValid(); block = block.next())
        blocks.push_back(block.text());
    const QString line = QString::fromStdString(kLine);
    EXPECT_EQ(blocks, (QStringList{u"przed"_s, line.first(kPiece), line.sliced(kPiece, kPiece), line.sliced(2 * kPiece),
                                   u"po"_s, QString()}));
    EXPECT_EQ(finfo.Info(), (AdditionalInfo{{"przed", kLine, "po"}, false}));
}

// A line of the pieces' length is no longer than one: a single block.
TEST(NotesMemo, ALineOfOnePieceStaysOneBlock)
{
    NotesDialog finfo;
    const Memo lines{std::string(static_cast<size_t>(kPiece), '\t'), std::string(static_cast<size_t>(kPiece) + 1, 'x')};
    finfo.SetInfo({lines, false});
    finfo.show();
    EXPECT_EQ(finfo.memo()->blockCount(), 4); // one, two pieces, the empty one after the last break
    EXPECT_EQ(finfo.Info().MInfo, lines);
}

// A long line of tabs is shown in pieces of a few tabs: Qt lays a tab out
// as a text item of its own.
TEST(NotesMemo, ALongLineOfTabsIsShownInPiecesOfAFewTabs)
{
    NotesDialog finfo;
    const std::string tabs(3000, '\t');
    finfo.SetInfo({{tabs, "po"}, false});
    finfo.show();
    QStringList blocks;
    for (QTextBlock block = finfo.memo()->document()->firstBlock(); block.isValid(); block = block.next())
        blocks.push_back(block.text());
    QStringList pieces;
    for (qsizetype at = 0; at < 3000; at += NotesMemo::kPieceTabs)
        pieces.push_back(QString::fromStdString(tabs.substr(static_cast<size_t>(at), NotesMemo::kPieceTabs)));
    EXPECT_EQ(blocks, pieces + QStringList({u"po"_s, QString()}));
    EXPECT_EQ(finfo.Info().MInfo, (Memo{tabs, "po"}));
}

struct EditCase {
    const char* name;
    std::function<void(NotesInPieces&, QPlainTextEdit&)> edit;
    std::function<std::string(std::string)> line; // what the edit makes of the long line
    Memo lines;                                   // or, when set, the notes it leaves
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class NotesInPiecesEdit : public NotesInPieces, public ::testing::WithParamInterface<EditCase> {};

// An edit by the user changes the notes as it would change them in the line
// shown whole; undo gives back the notes and their pieces.
TEST_P(NotesInPiecesEdit, ChangesTheNotesAsInTheWholeLine)
{
    GetParam().edit(*this, *memo);
    if (GetParam().line)
        EXPECT_EQ(Lines(), (Memo{"przed", GetParam().line(kLine), "po"}));
    else
        EXPECT_EQ(Lines(), GetParam().lines);
    while (memo->document()->isUndoAvailable())
        memo->undo();
    EXPECT_EQ(Lines(), (Memo{"przed", kLine, "po"}));
    EXPECT_EQ(memo->blockCount(), 6);
}

void Key(QPlainTextEdit& memo, Qt::Key key) { QTest::keyClick(&memo, key); }

INSTANTIATE_TEST_SUITE_P(
    Keys, NotesInPiecesEdit,
    ::testing::Values(
        EditCase{"BackspaceAtAPieceDeletesTheCharacterBefore",
                 [](NotesInPieces& t, QPlainTextEdit& m) {
                     t.PutCursor(2, 0);
                     Key(m, Qt::Key_Backspace);
                 },
                 [](std::string l) { return l.erase(kPiece - 1, 1); },
                 {}},
        EditCase{"DeleteAtAPieceEndDeletesTheCharacterAfter",
                 [](NotesInPieces& t, QPlainTextEdit& m) {
                     t.PutCursor(1, kPiece);
                     Key(m, Qt::Key_Delete);
                 },
                 [](std::string l) { return l.erase(kPiece, 1); },
                 {}},
        EditCase{"TypingInAPiece",
                 [](NotesInPieces& t, QPlainTextEdit& m) {
                     t.PutCursor(3, 5);
                     Type(&m, u"Żx"_s);
                 },
                 [](std::string l) { return l.insert(2 * kPiece + 5, "Żx"); },
                 {}},
        EditCase{"SelectionAcrossTheEdgeDeleted",
                 [](NotesInPieces& t, QPlainTextEdit& m) {
                     t.PutCursor(2, 8, 1, kPiece - 8);
                     Key(m, Qt::Key_Backspace);
                 },
                 [](std::string l) { return l.erase(kPiece - 8, 16); },
                 {}},
        EditCase{"ReturnInAPieceBreaksTheLine",
                 [](NotesInPieces& t, QPlainTextEdit& m) {
                     t.PutCursor(2, 10);
                     Key(m, Qt::Key_Return);
                 },
                 {},
                 {"przed", kLine.substr(0, kPiece + 10), kLine.substr(kPiece + 10), "po"}},
        EditCase{"ReturnAtAPieceStartBreaksTheLineThere",
                 [](NotesInPieces& t, QPlainTextEdit& m) {
                     t.PutCursor(2, 0);
                     Key(m, Qt::Key_Return);
                 },
                 {},
                 {"przed", kLine.substr(0, kPiece), kLine.substr(kPiece), "po"}},
        EditCase{"ReturnTwiceInAPiece",
                 [](NotesInPieces& t, QPlainTextEdit& m) {
                     t.PutCursor(2, 10);
                     Key(m, Qt::Key_Return);
                     Key(m, Qt::Key_Return);
                 },
                 {},
                 {"przed", kLine.substr(0, kPiece + 10), "", kLine.substr(kPiece + 10), "po"}},
        EditCase{"BackspaceAtTheNextLineJoinsIt",
                 [](NotesInPieces& t, QPlainTextEdit& m) {
                     t.PutCursor(4, 0);
                     Key(m, Qt::Key_Backspace);
                 },
                 {},
                 {"przed", kLine + "po"}},
        EditCase{"DeleteAtTheFirstLineJoinsIt",
                 [](NotesInPieces& t, QPlainTextEdit& m) {
                     t.PutCursor(0, 5);
                     Key(m, Qt::Key_Delete);
                 },
                 {},
                 {"przed" + kLine, "po"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A copy across the edge of two pieces takes the line's characters, with no
// line break between them.
TEST_F(NotesInPieces, CopyTakesTheLineWhole)
{
    PutCursor(2, 8, 1, kPiece - 8);
    memo->copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(kLine.substr(kPiece - 8, 16)));
    PutCursor(4, 2, 3, 98);
    memo->copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"ab\npo"_s);
}

// Pasted text brings its long lines in pieces too, its line breaks as the
// memo takes them, in one undo step.
TEST_F(NotesInPieces, PastedLongLineComesInPieces)
{
    const std::string tabs(3000, '\t');
    PutCursor(0, 2);
    QGuiApplication::clipboard()->setText(QString::fromStdString("x" + tabs) + u"\r\ny"_s);
    memo->paste();
    EXPECT_EQ(Lines(), (Memo{"prx" + tabs, "yzed", kLine, "po"}));
    EXPECT_GT(memo->blockCount(), 6 + 3000 / static_cast<int>(NotesMemo::kPieceTabs));
    // The cursor after what was pasted.
    EXPECT_EQ(memo->textCursor().block().text(), u"yzed"_s);
    EXPECT_EQ(memo->textCursor().positionInBlock(), 1);
    memo->undo();
    EXPECT_EQ(Lines(), (Memo{"przed", kLine, "po"}));
    EXPECT_EQ(memo->blockCount(), 6);
}

} // namespace
} // namespace zelmor::test
