#include "ui/notes_dialog/notes_memo.h"

#include "program_test.h"
#include "io/character_file.h"
#include "ui/common/cp1250_input.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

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

// The notes as a character file saves them and loads them back.
Memo Saved(const NotesDialog& finfo)
{
    Sheet sheet;
    AdditionalInfo info;
    EXPECT_EQ(CharacterFile::Read(CharacterFile::Write(Sheet(), finfo.Info()), sheet, info), std::nullopt);
    return info.MInfo;
}

void Press(QPlainTextEdit& memo, Qt::Key key, int times = 1, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(&memo, key, modifiers);
}

void Paste(QPlainTextEdit& memo, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    Press(memo, Qt::Key_V, 1, Qt::ControlModifier);
}

std::string Letters(size_t count)
{
    std::string letters;
    for (size_t i = 0; i < count; ++i)
        letters += static_cast<char>('a' + i % 26);
    return letters;
}

const std::string kAs(3000, 'a');
const std::string kLetters = Letters(5000);

struct Flow {
    const char* name;
    Memo notes;
    std::function<void(QPlainTextEdit&)> keys;
    Memo saved;
};

void PrintTo(const Flow& flow, std::ostream* os) { *os << flow.name; }

class NotesFlow : public ::testing::TestWithParam<Flow> {};

// Keys pressed in the window change the notes as they change the text the
// window shows: the saved file holds those lines, and undo gives the notes
// back.
TEST_P(NotesFlow, SavesWhatTheWindowShows)
{
    NotesDialog finfo;
    finfo.SetInfo({GetParam().notes, false});
    finfo.show();
    QPlainTextEdit& memo = *finfo.memo();
    GetParam().keys(memo);
    EXPECT_EQ(finfo.Info().MInfo, GetParam().saved);
    EXPECT_EQ(Saved(finfo), GetParam().saved);
    while (memo.document()->isUndoAvailable())
        Press(memo, Qt::Key_Z, 1, Qt::ControlModifier);
    EXPECT_EQ(finfo.Info().MInfo, GetParam().notes);
}

// From the start of the long line (below "L0") into a later piece of the
// next long line.
void SelectIntoAPiece(QPlainTextEdit& memo, int downs)
{
    Press(memo, Qt::Key_Home, 1, Qt::ControlModifier);
    Press(memo, Qt::Key_Down);
    Press(memo, Qt::Key_Home);
    Press(memo, Qt::Key_Down, downs, Qt::ShiftModifier);
    Press(memo, Qt::Key_Right, 100, Qt::ShiftModifier);
}

INSTANTIATE_TEST_SUITE_P(
    Issue, NotesFlow,
    ::testing::Values(
        Flow{"SelectionIntoASecondPieceDeleted",
             {"L0", kAs, kLetters, "L3"},
             [](QPlainTextEdit& m) {
                 SelectIntoAPiece(m, 3);
                 Press(m, Qt::Key_Delete);
             },
             {"L0", kLetters.substr(kPiece + 100), "L3"}},
        Flow{"SelectionIntoASecondPieceBackspaced",
             {"L0", kAs, kLetters, "L3"},
             [](QPlainTextEdit& m) {
                 SelectIntoAPiece(m, 3);
                 Press(m, Qt::Key_Backspace);
             },
             {"L0", kLetters.substr(kPiece + 100), "L3"}},
        Flow{"SelectionIntoASecondPieceCut",
             {"L0", kAs, kLetters, "L3"},
             [](QPlainTextEdit& m) {
                 SelectIntoAPiece(m, 3);
                 Press(m, Qt::Key_X, 1, Qt::ControlModifier);
             },
             {"L0", kLetters.substr(kPiece + 100), "L3"}},
        Flow{"SelectionIntoASecondPieceTypedOver",
             {"L0", kAs, kLetters, "L3"},
             [](QPlainTextEdit& m) {
                 SelectIntoAPiece(m, 3);
                 Type(&m, u"ż"_s);
             },
             {"L0", "ż" + kLetters.substr(kPiece + 100), "L3"}},
        Flow{"SelectionIntoAThirdPieceDeleted",
             {"L0", kAs, kLetters, "L3"},
             [](QPlainTextEdit& m) {
                 SelectIntoAPiece(m, 4);
                 Press(m, Qt::Key_Delete);
             },
             {"L0", kLetters.substr(2 * kPiece + 100), "L3"}},
        Flow{"SelectionWithinALongLineIntoItsSecondPiece",
             {"L0", kLetters, "L2"},
             [](QPlainTextEdit& m) {
                 Press(m, Qt::Key_Home, 1, Qt::ControlModifier);
                 Press(m, Qt::Key_Down);
                 Press(m, Qt::Key_Down, 1, Qt::ShiftModifier);
                 Press(m, Qt::Key_Right, 10, Qt::ShiftModifier);
                 Press(m, Qt::Key_Delete);
             },
             {"L0", kLetters.substr(kPiece + 10), "L2"}},
        Flow{"ReturnInALongLineThenAPasteWithABreak",
             {"L0", kAs, "L2"},
             [](QPlainTextEdit& m) {
                 Press(m, Qt::Key_Home, 1, Qt::ControlModifier);
                 Press(m, Qt::Key_Down, 2);
                 Press(m, Qt::Key_Right, 2500 - kPiece);
                 Press(m, Qt::Key_Return);
                 Press(m, Qt::Key_Up);
                 Press(m, Qt::Key_Home);
                 Press(m, Qt::Key_Right, 152);
                 Paste(m, u"x\ny"_s);
             },
             {"L0", std::string(kPiece + 152, 'a') + "x", "y" + std::string(2500 - kPiece - 152, 'a'),
              std::string(500, 'a'), "L2"}},
        Flow{"PasteOutsideCp1250AtAPieceStart",
             {"L0", kAs},
             [](QPlainTextEdit& m) {
                 Press(m, Qt::Key_Home, 1, Qt::ControlModifier);
                 Press(m, Qt::Key_Down, 2);
                 Paste(m, u"x😀\ny"_s);
             },
             {"L0", std::string(kPiece, 'a') + "x?", "y" + std::string(3000 - kPiece, 'a')}},
        Flow{"TypingOutsideCp1250AtAPieceStart",
             {"L0", kAs},
             [](QPlainTextEdit& m) {
                 Press(m, Qt::Key_Home, 1, Qt::ControlModifier);
                 Press(m, Qt::Key_Down, 2);
                 Type(&m, u"ы😀"_s);
                 Press(m, Qt::Key_Return);
             },
             {"L0", std::string(kPiece, 'a') + "??", std::string(3000 - kPiece, 'a')}}),
    [](const auto& info) { return std::string(info.param.name); });

// A character Windows-1250 cannot hold is typed as "?", an undo step like
// any other character.
TEST(NotesMemo, UndoesAndRedoesPastACharacterOutsideCp1250)
{
    NotesDialog finfo;
    finfo.show();
    QPlainTextEdit& memo = *finfo.memo();
    const QStringList typed{u"a"_s, u"ы"_s, u"b"_s};
    for (const QString& c : typed)
        Type(&memo, c);
    const QStringList steps{u"a?b"_s, u"a?"_s, u"a"_s, QString()};
    EXPECT_EQ(memo.toPlainText(), steps[0]);
    for (qsizetype i = 1; i < steps.size(); ++i) {
        ASSERT_TRUE(memo.document()->isUndoAvailable()) << i;
        Press(memo, Qt::Key_Z, 1, Qt::ControlModifier);
        EXPECT_EQ(memo.toPlainText(), steps[i]);
    }
    EXPECT_FALSE(memo.document()->isUndoAvailable());
    for (qsizetype i = steps.size() - 1; i-- > 0;) {
        ASSERT_TRUE(memo.document()->isRedoAvailable()) << i;
        Press(memo, Qt::Key_Z, 1, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(memo.toPlainText(), steps[i]);
    }
    EXPECT_FALSE(memo.document()->isRedoAvailable());
    EXPECT_EQ(finfo.Info().MInfo, (Memo{"a?b"}));
}

// The memo's text as plain rows, each a block of the memo: a piece goes on
// the line of the row before it. Edits are made on the rows as on plain
// text; only pasted long lines come in pieces, as the memo cuts them.
class PlainRows {
public:
    explicit PlainRows(const QString& text) : rows_(Rows(text)) {}

    // What the edit from document position `from` to `to` replaced by text
    // (fitted, "\\n" for a line break) makes of the rows.
    void Replace(int from, int to, const QString& text)
    {
        const auto [firstRow, firstColumn] = At(from);
        const auto [lastRow, lastColumn] = At(to);
        std::vector<Row> added = Rows(text);
        added.front().text.prepend(rows_[firstRow].text.first(firstColumn));
        added.front().piece = rows_[firstRow].piece;
        added.back().text += rows_[lastRow].text.sliced(lastColumn);
        rows_.erase(rows_.begin() + firstRow, rows_.begin() + lastRow + 1);
        rows_.insert(rows_.begin() + firstRow, added.begin(), added.end());
    }

    // Backspace and Delete with nothing selected: the character before or
    // after in the line, across the pieces' edges.
    void Backspace(int at)
    {
        for (auto [row, column] = At(at); column == 0 && rows_[row].piece; std::tie(row, column) = At(at))
            --at;
        if (at > 0)
            Replace(at - 1, at, QString());
    }
    void Delete(int at)
    {
        for (auto [row, column] = At(at);
             row + 1 < rows_.size() && column == rows_[row].text.size() && rows_[row + 1].piece;
             std::tie(row, column) = At(at))
            ++at;
        if (at < End())
            Replace(at, at + 1, QString());
    }

    // The text from `from` to `to` as the notes hold it.
    QString Notes(int from, int to) const
    {
        QString notes;
        int at = 0;
        for (size_t row = 0; row < rows_.size(); ++row) {
            if (row > 0 && !rows_[row].piece && at > from && at <= to)
                notes += u'\n';
            const int start = at;
            const int end = at + static_cast<int>(rows_[row].text.size());
            if (end >= from && start <= to)
                notes += rows_[row].text.sliced(std::max(from, start) - start,
                                                std::min(to, end) - std::max(from, start));
            at = end + 1;
        }
        return notes;
    }
    QString Notes() const { return Notes(0, End()); }
    QStringList Shown() const
    {
        QStringList shown;
        for (const Row& row : rows_)
            shown.push_back(row.text);
        return shown;
    }
    int End() const
    {
        int end = -1;
        for (const Row& row : rows_)
            end += static_cast<int>(row.text.size()) + 1;
        return end;
    }

private:
    struct Row {
        QString text;
        bool piece = false;
    };

    // Lines in pieces as the memo cuts a line longer than a piece.
    static std::vector<Row> Rows(const QString& text)
    {
        std::vector<Row> rows;
        for (const QString& line : text.split(u'\n')) {
            qsizetype at = 0;
            do {
                qsizetype end = at;
                for (qsizetype tabs = 0; end < line.size() && end - at < kPiece && tabs < NotesMemo::kPieceTabs; ++end)
                    tabs += line[end] == u'\t';
                if (line.size() <= kPiece)
                    end = line.size();
                rows.push_back({line.sliced(at, end - at), at > 0});
                at = end;
            } while (at < line.size());
        }
        return rows;
    }

    std::pair<size_t, qsizetype> At(int position) const
    {
        size_t row = 0;
        for (; position > rows_[row].text.size(); ++row)
            position -= static_cast<int>(rows_[row].text.size()) + 1;
        return {row, position};
    }

    std::vector<Row> rows_;
};

QStringList Shown(const QPlainTextEdit& memo)
{
    QStringList shown;
    for (QTextBlock block = memo.document()->firstBlock(); block.isValid(); block = block.next())
        shown.push_back(block.text());
    return shown;
}

// The lengths of the lines, which a failure shows better than the lines.
std::vector<size_t> Lengths(const Memo& lines)
{
    std::vector<size_t> lengths;
    for (std::string_view line : lines)
        lengths.push_back(line.size());
    return lengths;
}

struct RandomEdits {
    unsigned seed;
    bool outsideCp1250; // pasted and typed text holds characters Windows-1250 cannot
};

void PrintTo(const RandomEdits& run, std::ostream* os)
{
    *os << "seed " << run.seed << (run.outsideCp1250 ? ", other characters too" : "");
}

class NotesRandomEdits : public ::testing::TestWithParam<RandomEdits> {};

// Seeded random edits by the window's keys over long lines: after every step
// the window shows the rows of a plain model of the text, and the notes, as
// the memo gives them and as the file saves them, are the model's text. An
// undo or a redo brings back a state the model has been in.
TEST_P(NotesRandomEdits, KeepTheNotesTheWindowShows)
{
    std::mt19937 random(GetParam().seed);
    auto Pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const QString alphabet = GetParam().outsideCp1250 ? u"abcdeżŁ ó\t\nы😀☃€"_s : u"abcdeżŁ ó\t\n€"_s;
    auto Text = [&](int length) {
        QString text;
        while (text.size() < length) {
            const int at = Pick(0, static_cast<int>(alphabet.size()) - 1);
            text += alphabet[at].isHighSurrogate()  ? alphabet.sliced(at, 2)
                    : alphabet[at].isLowSurrogate() ? u"x"_s
                                                    : QString(alphabet[at]);
        }
        return text;
    };
    auto LongLine = [&](int length) {
        QString line = Text(length);
        line.replace(u'\n', u'a');
        return line;
    };

    NotesDialog finfo;
    QString start = u"L0\n"_s + LongLine(5000) + u"\nkrótka\n"_s + LongLine(3000) + u"\n"_s;
    FitToCp1250(start);
    finfo.SetInfo({MemoLines(start), false});
    finfo.show();
    QPlainTextEdit& memo = *finfo.memo();
    PlainRows model(start);
    std::vector<PlainRows> history{model};
    size_t now = 0;

    for (int step = 0; step < 400; ++step) {
        const int end = model.End();
        const int a = Pick(0, end);
        const int b = Pick(0, 3) == 0 ? a : std::min(end, a + Pick(0, Pick(0, 1) ? 30 : 6000));
        QTextCursor cursor(memo.document());
        cursor.setPosition(a);
        cursor.setPosition(b, QTextCursor::KeepAnchor);
        memo.setTextCursor(cursor);
        const int kind = Pick(0, 9);
        std::string what;
        bool edited = true;
        if (kind == 0) {
            what = "Delete";
            Press(memo, Qt::Key_Delete);
            if (a == b)
                model.Delete(a);
            else
                model.Replace(a, b, QString());
        } else if (kind == 1) {
            what = "Backspace";
            Press(memo, Qt::Key_Backspace);
            if (a == b)
                model.Backspace(a);
            else
                model.Replace(a, b, QString());
        } else if (kind == 2 && a != b) {
            what = "Ctrl+X";
            Press(memo, Qt::Key_X, 1, Qt::ControlModifier);
            EXPECT_EQ(QGuiApplication::clipboard()->text(), model.Notes(a, b));
            model.Replace(a, b, QString());
        } else if (kind <= 4) {
            QString text = Pick(0, 3) == 0 ? LongLine(Pick(2000, 4500)) : Text(Pick(1, 12));
            what = "paste " + std::to_string(text.size());
            Paste(memo, text);
            FitToCp1250(text);
            model.Replace(a, b, text);
        } else if (kind == 5) {
            what = "Return";
            Press(memo, Qt::Key_Return);
            model.Replace(a, b, u"\n"_s);
        } else if (kind <= 7) {
            QString text = Text(1);
            if (text == u"\n"_s || text == u"\t"_s)
                text = u"k"_s;
            what = "type";
            Type(&memo, text);
            FitToCp1250(text);
            model.Replace(a, b, text);
        } else {
            edited = false;
            const bool undo = kind == 8;
            what = undo ? "undo" : "redo";
            Press(memo, Qt::Key_Z, 1, undo ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
            // The state it brings back is one the model has been in.
            const QStringList shown = Shown(memo);
            std::optional<size_t> back;
            if (undo) {
                for (size_t i = now + 1; i-- > 0 && !back;)
                    if (history[i].Shown() == shown && MemoLines(history[i].Notes()) == finfo.Info().MInfo)
                        back = i;
            } else {
                for (size_t i = now; i < history.size() && !back; ++i)
                    if (history[i].Shown() == shown && MemoLines(history[i].Notes()) == finfo.Info().MInfo)
                        back = i;
            }
            ASSERT_TRUE(back) << "step " << step << ": " << what;
            now = *back;
            model = history[now];
        }
        if (edited) {
            history.erase(history.begin() + static_cast<std::ptrdiff_t>(now) + 1, history.end());
            history.push_back(model);
            now = history.size() - 1;
        }
        ASSERT_EQ(Shown(memo), model.Shown()) << "step " << step << ": " << what << " " << a << "-" << b;
        ASSERT_EQ(Lengths(finfo.Info().MInfo), Lengths(MemoLines(model.Notes())))
            << "step " << step << ": " << what << " " << a << "-" << b;
        ASSERT_EQ(finfo.Info().MInfo, MemoLines(model.Notes())) << "step " << step << ": " << what;
        ASSERT_EQ(Saved(finfo), MemoLines(model.Notes())) << "step " << step << ": " << what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Seeded, NotesRandomEdits,
    ::testing::Values(RandomEdits{1, false}, RandomEdits{2, false}, RandomEdits{3, false}, RandomEdits{4, false},
                      RandomEdits{5, true}, RandomEdits{6, true}, RandomEdits{7, true}, RandomEdits{8, true}),
    [](const auto& info) {
        return "Seed" + std::to_string(info.param.seed) + (info.param.outsideCp1250 ? "OtherCharacters" : "Cp1250");
    });

} // namespace
} // namespace zelmor::test
