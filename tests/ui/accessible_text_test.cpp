// Every text that assistive technology can read in the main window and the
// notes window answers every question a screen reader asks of it (the piece
// at, before and after an offset, for every boundary type, at every offset
// from 0 to the length, and the attribute run there) at once and within the
// text; an offset outside the text is refused. A query that never returns
// hangs this test, as it hung the program.
#include "program_test.h"
#include "ui/main_window/main_window.h"

#include <QAccessible>
#include <QPlainTextEdit>

#include <array>

namespace zelmor::test {
namespace {

using namespace Qt::StringLiterals;

void Walk(QAccessibleInterface* iface, std::vector<QAccessibleInterface*>& all)
{
    all.push_back(iface);
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface* child = iface->child(i))
            Walk(child, all);
}

constexpr std::array kBoundaries{QAccessible::CharBoundary,     QAccessible::WordBoundary,
                                 QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                                 QAccessible::LineBoundary,     QAccessible::NoBoundary};

enum class Side { Before, At, After };

QString Ask(QAccessibleTextInterface& text, Side side, int offset, QAccessible::TextBoundaryType boundary, int* start,
            int* end)
{
    switch (side) {
    case Side::Before:
        return text.textBeforeOffset(offset, boundary, start, end);
    case Side::At:
        return text.textAtOffset(offset, boundary, start, end);
    case Side::After:
        return text.textAfterOffset(offset, boundary, start, end);
    }
    return {};
}

class AccessibleTexts : public ProgramTest {
protected:
    AccessibleTexts()
    {
        // Words, sentences, blanks and Polish letters in the one-line boxes;
        // lines and a tab in the memo.
        Find<QLineEdit>("Eimie")->setText(u"Jan Kowalski. Borin z gór!  "_s);
        Find<QLineEdit>("EWiedza1")->setText(u"o smokach"_s);
        Find<QLineEdit>("ERasa")->setText({});
        NotesDialog& notes = w.mainWindow->notesDialog();
        notes.SetInfo({MemoLines(u"Pierwsza linia. Druga!\n\tWcięta\n\nKoniec"_s), false});
        notes.memo();
    }

    // Every interface with a text in both windows, with its widget's name.
    std::vector<std::pair<QString, QAccessibleInterface*>> Texts() const
    {
        std::vector<QAccessibleInterface*> all;
        Walk(QAccessible::queryAccessibleInterface(w.mainWindow.get()), all);
        Walk(QAccessible::queryAccessibleInterface(&w.mainWindow->notesDialog()), all);
        std::vector<std::pair<QString, QAccessibleInterface*>> texts;
        for (QAccessibleInterface* iface : all)
            if (iface->textInterface())
                texts.emplace_back(iface->object()->objectName(), iface);
        return texts;
    }
};

TEST_F(AccessibleTexts, EveryBoundaryAtEveryOffsetIsAnsweredWithinTheText)
{
    const auto texts = Texts();
    // The 22 value boxes, the 94 levels, the 23 text boxes and the memo at least.
    EXPECT_GE(texts.size(), 140u);
    bool memo = false;
    for (const auto& [name, iface] : texts) {
        memo |= name == u"MInfo";
        QAccessibleTextInterface& text = *iface->textInterface();
        const int length = text.characterCount();
        const QString whole = text.text(0, length);
        const bool oneLine = !whole.contains(u'\n') && !whole.contains(QChar::ParagraphSeparator);
        for (const QAccessible::TextBoundaryType boundary : kBoundaries) {
            for (int offset = 0; offset <= length; ++offset) {
                for (const Side side : {Side::Before, Side::At, Side::After}) {
                    int start = -2, end = -2;
                    const QString piece = Ask(text, side, offset, boundary, &start, &end);
                    const auto where = [&] {
                        return name.toStdString() + " boundary " + std::to_string(boundary) + " side " +
                               std::to_string(static_cast<int>(side)) + " offset " + std::to_string(offset);
                    };
                    ASSERT_TRUE(0 <= start && start <= end && end <= length) << where() << ": " << start << ".." << end;
                    EXPECT_EQ(piece, whole.mid(start, end - start)) << where();
                    // Qt's memo has pieces of its own; the one-line texts go by
                    // the offset.
                    if (oneLine && side == Side::At && offset < length) {
                        EXPECT_TRUE(start <= offset && offset < end) << where() << ": " << start << ".." << end;
                    }
                    if (oneLine && side == Side::Before) {
                        EXPECT_LE(end, offset) << where();
                    }
                    if (oneLine && side == Side::After) {
                        EXPECT_GE(start, offset) << where();
                    }
                }
            }
            // Outside a one-line text: nothing.
            for (const int outside : {-1, length + 1}) {
                if (!oneLine)
                    break;
                for (const Side side : {Side::Before, Side::At, Side::After}) {
                    int start = 0, end = 0;
                    EXPECT_EQ(Ask(text, side, outside, boundary, &start, &end), QString()) << name.toStdString();
                    EXPECT_EQ(start, -1) << name.toStdString();
                    EXPECT_EQ(end, -1) << name.toStdString();
                }
            }
        }
        // A one-line text has no attributes: one run over all of it, which a
        // screen reader reads whole.
        if (oneLine) {
            for (int offset = 0; offset <= length; ++offset) {
                int start = -2, end = -2;
                text.attributes(offset, &start, &end);
                EXPECT_EQ(start, 0) << name.toStdString() << " offset " << offset;
                EXPECT_EQ(end, length) << name.toStdString() << " offset " << offset;
            }
        }
    }
    EXPECT_TRUE(memo);
}

struct PieceCase {
    const char* name;
    QAccessible::TextBoundaryType boundary;
    int offset;
    const char16_t* before;
    const char16_t* at;
    const char16_t* after;
};

void PrintTo(const PieceCase& c, std::ostream* os) { *os << c.name; }

class OneLinePieces : public AccessibleTexts, public ::testing::WithParamInterface<PieceCase> {};

// "Jan Kowalski. Borin z gór!  " in Imię, piece by piece, its end included.
TEST_P(OneLinePieces, AreTheTextsPieces)
{
    const PieceCase& c = GetParam();
    QAccessibleTextInterface& text = *QAccessible::queryAccessibleInterface(Find("Eimie"))->textInterface();
    int start = 0, end = 0;
    EXPECT_EQ(text.textBeforeOffset(c.offset, c.boundary, &start, &end), QString::fromUtf16(c.before));
    EXPECT_EQ(text.textAtOffset(c.offset, c.boundary, &start, &end), QString::fromUtf16(c.at));
    EXPECT_EQ(text.textAfterOffset(c.offset, c.boundary, &start, &end), QString::fromUtf16(c.after));
}

INSTANTIATE_TEST_SUITE_P(
    Imie, OneLinePieces,
    ::testing::Values(
        PieceCase{"FirstChar", QAccessible::CharBoundary, 0, u"", u"J", u"a"},
        PieceCase{"CharAtTheEnd", QAccessible::CharBoundary, 28, u" ", u"", u""},
        PieceCase{"FirstWord", QAccessible::WordBoundary, 0, u"", u"Jan", u" "},
        PieceCase{"WordInside", QAccessible::WordBoundary, 6, u" ", u"Kowalski", u". "},
        PieceCase{"PolishWord", QAccessible::WordBoundary, 23, u" ", u"gór", u"!  "},
        // At the end, the piece the cursor stands after.
        PieceCase{"WordAtTheEnd", QAccessible::WordBoundary, 28, u"gór", u"!  ", u""},
        PieceCase{"FirstSentence", QAccessible::SentenceBoundary, 3, u"", u"Jan Kowalski. ", u"Borin z gór!  "},
        PieceCase{"SentenceAtTheEnd", QAccessible::SentenceBoundary, 28, u"Jan Kowalski. ", u"Borin z gór!  ", u""},
        PieceCase{"LineAtTheEnd", QAccessible::LineBoundary, 28, u"", u"Jan Kowalski. Borin z gór!  ", u""},
        PieceCase{"Paragraph", QAccessible::ParagraphBoundary, 5, u"", u"Jan Kowalski. Borin z gór!  ", u""},
        PieceCase{"NoBoundary", QAccessible::NoBoundary, 4, u"Jan ", u"Jan Kowalski. Borin z gór!  ",
                  u"Kowalski. Borin z gór!  "}),
    [](const auto& info) { return std::string(info.param.name); });

// A line edit keeps what Qt's own interface gives: its text, cursor,
// selection and editing.
TEST_F(AccessibleTexts, ALineEditIsReadAndEditedAsBefore)
{
    auto* edit = Find<QLineEdit>("EWiedza1");
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(edit);
    EXPECT_EQ(iface->role(), QAccessible::EditableText);
    EXPECT_EQ(iface->text(QAccessible::Name), u"Wiedza o ... 1");
    EXPECT_EQ(iface->text(QAccessible::Value), u"o smokach");
    EXPECT_TRUE(iface->state().editable);
    EXPECT_TRUE(iface->state().selectableText);
    QAccessibleTextInterface& text = *iface->textInterface();
    text.setSelection(0, 2, 8);
    EXPECT_EQ(edit->selectedText(), u"smokac");
    int start = 0, end = 0;
    text.selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(2, 8));
    EXPECT_EQ(text.selectionCount(), 1);
    text.setCursorPosition(4);
    EXPECT_EQ(text.cursorPosition(), 4);
    EXPECT_EQ(text.selectionCount(), 0);
    ASSERT_NE(iface->editableTextInterface(), nullptr);
    iface->editableTextInterface()->replaceText(2, 9, u"krasnoludach"_s);
    EXPECT_EQ(edit->text(), u"o krasnoludach");
    iface->editableTextInterface()->insertText(0, u"Wiedza "_s);
    iface->editableTextInterface()->deleteText(0, 7);
    EXPECT_EQ(edit->text(), u"o krasnoludach");
    iface->setText(QAccessible::Value, u"o elfach"_s);
    EXPECT_EQ(Text("EWiedza1"), u"o elfach");
}

} // namespace
} // namespace zelmor::test
