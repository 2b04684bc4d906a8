#include "io/report_print.h"

#include "output_results.h"
#include "report_example.h"

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace zelmor {
namespace {

using test::ExampleReport;

// --- the printer ---

TEST(ReportPrinter, NoDefaultPrinterText)
{
    const Failure failure = CheckDefaultPrinter();
    if (QPrinterInfo::defaultPrinter().isNull())
        EXPECT_EQ(failure, QStringLiteral("There is no default printer currently selected"));
    else
        EXPECT_EQ(failure, std::nullopt);
}

class PdfPrint : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("raport.pdf")));
        printer.setPageSize(QPageSize(QPageSize::A4));
        // The printable area is the whole page, so pdftotext's columns count
        // from its left edge.
        printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    }

    // The text of each printed page as pdftotext lays it out in columns of
    // the print font's width (6 points), without the trailing spaces and blank
    // lines that layout cannot show.
    std::vector<std::vector<std::string>> Print(const std::vector<std::string>& lines)
    {
        EXPECT_EQ(PrintReport(printer, lines), std::nullopt);
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"),
                        {QStringLiteral("-layout"), QStringLiteral("-fixed"), QStringLiteral("6"),
                         printer.outputFileName(), QStringLiteral("-")});
        EXPECT_TRUE(pdftotext.waitForFinished());
        EXPECT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
        QList<QByteArray> pages = pdftotext.readAllStandardOutput().split('\f');
        pages.removeLast(); // after the last page's form feed
        std::vector<std::vector<std::string>> text;
        for (const QByteArray& page : pages) {
            text.emplace_back();
            for (const QByteArray& line : page.split('\n'))
                if (!line.trimmed().isEmpty())
                    text.back().push_back(Trimmed(line.toStdString()));
        }
        return text;
    }

    // The non-blank lines of the layout on one page, as pdftotext shows them.
    std::vector<std::string> Expected(const PrintLayout& layout, int page)
    {
        std::vector<std::string> text;
        for (const PrintLayout::Piece& piece : layout.Pieces())
            if (piece.Page == page && !piece.Text.trimmed().isEmpty())
                text.push_back(Trimmed(piece.Text.toStdString()));
        return text;
    }

    static std::string Trimmed(std::string line) { return line.erase(line.find_last_not_of(' ') + 1); }

    QTemporaryDir dir;
    QPrinter printer{QPrinter::HighResolution};
};

TEST_F(PdfPrint, ExampleStandsFiveColumnsIn)
{
    const std::vector<std::string> lines = ExampleReport();
    std::vector<std::string> expected;
    for (const std::string& line : lines)
        if (!line.empty())
            expected.push_back(Trimmed("     " + line));

    const auto pages = Print(lines);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], expected);
    EXPECT_EQ(expected.front().size(), 93u);
    EXPECT_EQ(expected.back().size(), 94u);
}

TEST_F(PdfPrint, LongMemoLineBreaksBetweenCharacters)
{
    std::string memo;
    for (int i = 0; i < 26; ++i)
        memo += std::string(8, static_cast<char>('a' + i));
    const std::vector<std::string> lines = ExampleReport({{memo}, true});
    const PrintLayout layout = ReportLayout(printer, lines);
    ASSERT_EQ(layout.Pages(), 1);

    const auto pages = Print(lines);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], Expected(layout, 0));

    // The memo starts after the margin, fills the width and goes on at the
    // left edge of the lines below; the file would hold it as one line.
    const std::vector<std::string>& page = pages[0];
    const auto first = std::find_if(page.begin(), page.end(), [](const std::string& line) {
        return line.starts_with("     aaaaaaaa");
    });
    ASSERT_NE(first, page.end());
    std::string joined = first->substr(5);
    auto next = first + 1;
    for (; next != page.end() && joined.size() < memo.size(); ++next) {
        EXPECT_NE(next->front(), ' ') << *next;
        joined += *next;
    }
    EXPECT_EQ(joined, memo);
    EXPECT_GE(next - first, 3);
    EXPECT_EQ(first->size(), (first + 1)->size());
    ASSERT_NE(next, page.end());
    EXPECT_EQ(*next, "     (?) - oznacza, że charakterystyki postaci zostały \"nagięte\"");
}

TEST_F(PdfPrint, LongMemoRunsOntoASecondPage)
{
    Memo memo;
    for (int i = 1; i <= 50; ++i)
        memo.push_back("Linia " + std::to_string(i));
    const std::vector<std::string> lines = ExampleReport({memo, true});
    const PrintLayout layout = ReportLayout(printer, lines);
    ASSERT_EQ(layout.Pages(), 2);

    const auto pages = Print(lines);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], Expected(layout, 0));
    EXPECT_EQ(pages[1], Expected(layout, 1));
    EXPECT_EQ(pages[0].front(), "     " + std::string(88, '-'));
    EXPECT_EQ(pages[1].back(), "     " + std::string(89, '-'));
}

} // namespace
} // namespace zelmor
