#include "io/print_layout.h"

#include "io/report_print.h"

#include <QFont>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace zelmor {

// Found by GoogleTest next to the type, for readable failures.
void PrintTo(const PrintLayout::Piece& piece, std::ostream* os)
{
    *os << "{page " << piece.Page << ", " << piece.TopLeft.x() << "," << piece.TopLeft.y() << ", \""
        << piece.Text.toStdString() << "\"}";
}

namespace {

// Where a piece should land: x in character widths, y in lines with text
// (height + 2) plus empty lines (the character height).
struct Place {
    int Page;
    int Column;
    int Lines;
    int EmptyLines;
    const char16_t* Text;
};

struct Case {
    const char* Name;
    double Columns; // printable width in character widths
    int Rows;       // printable height in lines with text; 0 for a tall page
    const char16_t* Input;
    int Pages;
    std::vector<Place> Expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.Name; }

class PrintLayoutCase : public testing::TestWithParam<Case> {};

TEST_P(PrintLayoutCase, PlacesEveryPiece)
{
    const QFontMetrics metrics(ReportFont());
    const int width = metrics.horizontalAdvance(u'M');
    // The print font is fixed-pitch, so tab stops fall on character columns.
    ASSERT_EQ(metrics.averageCharWidth(), width);
    ASSERT_EQ(metrics.horizontalAdvance(u'i'), width);
    const int line = metrics.height() + 2;
    const int empty = metrics.height() - 3; // unlike a text line, to tell them apart

    const Case& c = GetParam();
    const QSize area(static_cast<int>(std::lround(c.Columns * width)), (c.Rows > 0 ? c.Rows : 1000) * line);
    PrintLayout layout(metrics, empty, area);
    layout.Write(QStringView(c.Input));

    std::vector<PrintLayout::Piece> expected;
    for (const Place& p : c.Expected)
        expected.push_back(
            {p.Page, QPoint(p.Column * width, p.Lines * line + p.EmptyLines * empty), QString::fromUtf16(p.Text)});
    EXPECT_EQ(layout.Pieces(), expected);
    EXPECT_EQ(layout.Pages(), c.Pages);
}

const Case kCases[] = {
    {"BreaksAtTheRightEdge",
     10.5,
     0,
     u"ABCDEFGHIJKLMNOPQRSTUVWXY\n",
     1,
     {{0, 0, 0, 0, u"ABCDEFGHIJ"}, {0, 0, 1, 0, u"KLMNOPQRST"}, {0, 0, 2, 0, u"UVWXY"}}},
    {"BreaksInsideAWord", 10.5, 0, u"Ala ma kota i psa\n", 1, {{0, 0, 0, 0, u"Ala ma kot"}, {0, 0, 1, 0, u"a i psa"}}},
    {"ExactFitStaysOnItsLine", 10, 0, u"ABCDEFGHIJ\nK", 1, {{0, 0, 0, 0, u"ABCDEFGHIJ"}, {0, 0, 1, 0, u"K"}}},
    {"CarriageReturnDrawsNothing",
     10.5,
     0,
     u"ABCDEFGH\rIJKL",
     1,
     {{0, 0, 0, 0, u"ABCDEFGH"}, {0, 8, 0, 0, u"IJ"}, {0, 0, 1, 0, u"KL"}}},
    {"TabsEveryEightColumns",
     40,
     0,
     u"ab\tc\td\t\te",
     1,
     {{0, 0, 0, 0, u"ab"}, {0, 8, 0, 0, u"c"}, {0, 16, 0, 0, u"d"}, {0, 32, 0, 0, u"e"}}},
    {"TabFromAStopGoesToTheNext", 40, 0, u"abcdefgh\tX", 1, {{0, 0, 0, 0, u"abcdefgh"}, {0, 16, 0, 0, u"X"}}},
    {"TabPastTheEdgeStartsALine", 12, 0, u"abcdefghij\tX", 1, {{0, 0, 0, 0, u"abcdefghij"}, {0, 0, 1, 0, u"X"}}},
    {"FormFeedEndsThePage", 10, 0, u"A\fB\n", 2, {{0, 0, 0, 0, u"A"}, {1, 0, 0, 0, u"B"}}},
    // No page is left empty: a form feed on a page with nothing drawn goes
    // back to its top, so a run of them costs one page.
    {"FormFeedsInARowEndOnePage", 10, 0, u"A\f\f\f\fB", 2, {{0, 0, 0, 0, u"A"}, {1, 0, 0, 0, u"B"}}},
    {"FormFeedFirstStartsNoPage", 10, 0, u"\f\fA", 1, {{0, 0, 0, 0, u"A"}}},
    {"BlanksAloneLeaveThePageEmpty", 10, 0, u"  \fA", 1, {{0, 0, 0, 0, u"  "}, {0, 0, 0, 0, u"A"}}},
    {"LineEndsBetweenFormFeedsStayOnThePage", 10, 0, u"A\f\n\f\n\fB", 2, {{0, 0, 0, 0, u"A"}, {1, 0, 0, 0, u"B"}}},
    {"EmptyLinesTakeTheCharacterHeight", 10, 0, u"\n\nA\nB", 1, {{0, 0, 0, 2, u"A"}, {0, 0, 1, 2, u"B"}}},
    // Ten lines high: a line may start up to eight lines down, so nine fit.
    {"NewPageBelowHeightLessTwoLines",
     10,
     10,
     u"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12",
     2,
     {{0, 0, 0, 0, u"1"},
      {0, 0, 1, 0, u"2"},
      {0, 0, 2, 0, u"3"},
      {0, 0, 3, 0, u"4"},
      {0, 0, 4, 0, u"5"},
      {0, 0, 5, 0, u"6"},
      {0, 0, 6, 0, u"7"},
      {0, 0, 7, 0, u"8"},
      {0, 0, 8, 0, u"9"},
      {1, 0, 0, 0, u"10"},
      {1, 0, 1, 0, u"11"},
      {1, 0, 2, 0, u"12"}}},
    {"LastLineEndBeginsAPage",
     10,
     10,
     u"1\n2\n3\n4\n5\n6\n7\n8\n9\n",
     2,
     {{0, 0, 0, 0, u"1"},
      {0, 0, 1, 0, u"2"},
      {0, 0, 2, 0, u"3"},
      {0, 0, 3, 0, u"4"},
      {0, 0, 4, 0, u"5"},
      {0, 0, 5, 0, u"6"},
      {0, 0, 6, 0, u"7"},
      {0, 0, 7, 0, u"8"},
      {0, 0, 8, 0, u"9"}}},
    {"BrokenLineCanTurnThePage",
     4.5,
     3,
     u"ABCDEFGHIJ",
     2,
     {{0, 0, 0, 0, u"ABCD"}, {0, 0, 1, 0, u"EFGH"}, {1, 0, 0, 0, u"IJ"}}},
    {"NarrowerThanOneCharacter", 0.5, 0, u"AB", 1, {{0, 0, 0, 0, u"A"}, {0, 0, 1, 0, u"B"}}},
};

// Taken as it is laid out, a text gives the very pieces it gives whole.
TEST(PrintLayoutPieces, TakenAsLaidOutTheyAreTheWholeLayout)
{
    const QFontMetrics metrics(ReportFont());
    const QSize area(20 * metrics.horizontalAdvance(u'M'), 5 * (metrics.height() + 2));
    const std::u16string text = u"Pierwsza linia, dłuższa niż szerokość\n\tB\fC\n\n\nD\rE\f\f";

    PrintLayout whole(metrics, metrics.height(), area);
    PrintLayout taken(metrics, metrics.height(), area);
    std::vector<PrintLayout::Piece> pieces;
    for (size_t i = 0; i < text.size(); i += 3) {
        whole.Write(QStringView(text)
                        .sliced(static_cast<qsizetype>(i))
                        .first(std::min<qsizetype>(3, static_cast<qsizetype>(text.size() - i))));
        taken.Write(QStringView(text)
                        .sliced(static_cast<qsizetype>(i))
                        .first(std::min<qsizetype>(3, static_cast<qsizetype>(text.size() - i))));
        for (PrintLayout::Piece& piece : taken.TakePieces())
            pieces.push_back(std::move(piece));
        EXPECT_TRUE(taken.Pieces().empty());
    }
    EXPECT_EQ(pieces, whole.Pieces());
    EXPECT_EQ(taken.Pages(), whole.Pages());
    EXPECT_GT(whole.Pages(), 1);
}

INSTANTIATE_TEST_SUITE_P(PrintLayout, PrintLayoutCase, testing::ValuesIn(kCases), [](const auto& info) {
    return std::string(info.param.Name);
});

} // namespace
} // namespace zelmor
