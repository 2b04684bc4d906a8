#include "io/character_pdf.h"

#include "file_faults.h"
#include "output_results.h"
#include "pdf_tools.h"
#include "qt_printers.h"
#include "report_example.h"
#include "io/report.h"
#include "io/report_print.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zelmor {
namespace {

using test::ExampleReport;
using test::PdfPageLines;
using test::PdfPageWords;
using test::ReadPdfInfo;

// The report's lines as pdftotext shows them: those with any text, trimmed.
QStringList Visible(const std::vector<std::string>& lines)
{
    QStringList visible;
    for (const std::string& line : lines)
        if (!QString::fromStdString(line).trimmed().isEmpty())
            visible.push_back(QString::fromStdString(line).trimmed());
    return visible;
}

// A stand-in for the window's sheet: a caption and a frame filling the area
// it is given, so that the test sees where the document put it.
CharacterPdf::SheetPainter Frame(const QString& caption, QRectF* given = nullptr)
{
    return [caption, given](QPainter& painter, const QRectF& area) {
        if (given)
            *given = area;
        painter.drawRect(area);
        painter.drawText(area, Qt::AlignCenter, caption);
    };
}

// A PDF with the second it was made in (its /CreationDate) set to a fixed
// one: two writings of one document are byte for byte the same but there,
// and they differ there whenever a second turns between them.
QByteArray AtFixedDate(QByteArray pdf)
{
    const QByteArray key("/CreationDate (D:");
    const qsizetype start = pdf.indexOf(key);
    EXPECT_GE(start, 0) << "no creation date";
    EXPECT_EQ(pdf.indexOf(key, start + 1), -1) << "a second creation date";
    const qsizetype end = start < 0 ? -1 : pdf.indexOf(')', start);
    if (end < 0)
        return pdf;
    return pdf.replace(start, end + 1 - start, key + "20000101000000Z)");
}

class CharacterPdfTest : public testing::Test {
protected:
    // Writes the document to a file in the test's folder for poppler to read.
    QString Written(const CharacterPdf::Document& document)
    {
        const CharacterPdf::Result result = CharacterPdf::Write(document);
        EXPECT_EQ(result.Error, std::nullopt);
        const QString path = dir.filePath(QStringLiteral("karta.pdf"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(result.Bytes);
        return path;
    }

    QTemporaryDir dir;
};

constexpr double kA4Long = 841.89, kA4Short = 595.28; // points

TEST_F(CharacterPdfTest, SheetPageThenReportPagesWithTitleAndCreator)
{
    QRectF area;
    const QString path = Written({QStringLiteral(u"Anonim Łowca"),
                                  QStringLiteral("Zelmor 1.42"),
                                  {{Frame(QStringLiteral(u"Kondycja"), &area), ExampleReport()}}});

    const test::PdfInfo info = ReadPdfInfo(path);
    EXPECT_EQ(info.Title, QStringLiteral(u"Anonim Łowca"));
    EXPECT_EQ(info.Creator, QStringLiteral("Zelmor 1.42"));
    ASSERT_EQ(info.Pages, 2);
    ASSERT_EQ(info.Sizes.size(), 2u);
    EXPECT_NEAR(info.Sizes[0].width(), kA4Long, 0.5); // landscape
    EXPECT_NEAR(info.Sizes[0].height(), kA4Short, 0.5);
    EXPECT_NEAR(info.Sizes[1].width(), kA4Short, 0.5); // portrait
    EXPECT_NEAR(info.Sizes[1].height(), kA4Long, 0.5);

    // The sheet is given the page inside its 10 mm margin, to half a
    // millimetre (the writer rounds A4 to whole points); 1200 dots an inch.
    const double dotsPerMm = 1200 / 25.4;
    EXPECT_NEAR(area.width(), (297 - 20) * dotsPerMm, dotsPerMm / 2);
    EXPECT_NEAR(area.height(), (210 - 20) * dotsPerMm, dotsPerMm / 2);
    EXPECT_EQ(PdfPageWords(path, 1), QStringList{QStringLiteral("Kondycja")});

    const std::vector<QStringList> pages = PdfPageLines(path);
    ASSERT_EQ(pages.size(), 2u);
    const std::vector<std::string> lines = ExampleReport();
    ASSERT_EQ(lines.size(), 57u);
    EXPECT_EQ(pages[1], Visible(lines));
}

TEST_F(CharacterPdfTest, EveryCharacterInOrder)
{
    std::vector<std::string> second = ExampleReport();
    second[8] = "Postać: Druga rasy Elf";
    const QString path = Written(
        {QStringLiteral("Anonim, Druga"),
         QStringLiteral("Zelmor"),
         {{Frame(QStringLiteral("Pierwsza")), ExampleReport()}, {Frame(QStringLiteral("Druga")), second}}});
    const std::vector<QStringList> pages = PdfPageLines(path);
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(pages[0], QStringList{QStringLiteral("Pierwsza")});
    EXPECT_EQ(pages[1], Visible(ExampleReport()));
    EXPECT_EQ(pages[2], QStringList{QStringLiteral("Druga")});
    EXPECT_EQ(pages[3], Visible(second));
    const test::PdfInfo info = ReadPdfInfo(path);
    ASSERT_EQ(info.Sizes.size(), 4u);
    for (int page : {0, 2})
        EXPECT_GT(info.Sizes[page].width(), info.Sizes[page].height()) << page;
    for (int page : {1, 3})
        EXPECT_LT(info.Sizes[page].width(), info.Sizes[page].height()) << page;
}

TEST_F(CharacterPdfTest, ReportOnlyAndALongReportTurnsPages)
{
    Memo memo;
    for (int i = 1; i <= 80; ++i)
        memo.push_back("Linia " + std::to_string(i));
    const std::vector<std::string> lines = ExampleReport({memo, true});
    const QString path = Written({QStringLiteral("Anonim"), QStringLiteral("Zelmor"), {{{}, lines}}});

    const test::PdfInfo info = ReadPdfInfo(path);
    ASSERT_EQ(info.Pages, 3);
    for (const QSizeF& size : info.Sizes)
        EXPECT_LT(size.width(), size.height());
    const std::vector<QStringList> pages = PdfPageLines(path);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0] + pages[1] + pages[2], Visible(lines));
}

TEST_F(CharacterPdfTest, SaveReplacesTheFileWhole)
{
    const QString path = dir.filePath(QStringLiteral(u"Anonim-Człowiek.pdf"));
    test::PutFile(path, "stary plik");
    const CharacterPdf::Document document{QStringLiteral("Anonim"),
                                          QStringLiteral("Zelmor"),
                                          {{Frame(QStringLiteral("Kondycja")), ExampleReport()}}};
    ASSERT_EQ(CharacterPdf::Save(path, document), std::nullopt);
    // The file is the document's PDF whole, as a second writing of it makes it.
    EXPECT_EQ(AtFixedDate(test::FileBytes(path)), AtFixedDate(CharacterPdf::Write(document).Bytes));
    EXPECT_EQ(ReadPdfInfo(path).Pages, 2);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
    EXPECT_EQ(CharacterPdf::SavedMessage(), QStringLiteral(u"Karta postaci została zapisana."));
}

TEST_F(CharacterPdfTest, FailedSaveKeepsTheOldFile)
{
    const QString path = dir.filePath(QStringLiteral("karta.pdf"));
    const QByteArray old("%PDF-1.4 stary plik\n");
    test::PutFile(path, old);
    const CharacterPdf::Document document{QStringLiteral("Anonim"),
                                          QStringLiteral("Zelmor"),
                                          {{Frame(QStringLiteral("Kondycja")), ExampleReport()}}};
    // Files may grow to 1000 bytes only, as on a disk that fills up part way.
    {
        test::FullDisk disk(1000);
        ASSERT_TRUE(disk.ok());
        EXPECT_EQ(CharacterPdf::Save(path, document), QStringLiteral("I/O error 27"));
    }
    EXPECT_EQ(test::FileBytes(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("karta.pdf")});

    EXPECT_EQ(CharacterPdf::Save(dir.filePath(QStringLiteral("brak/karta.pdf")), document),
              QStringLiteral("Invalid filename"));
}

// The PDF's report pages come from the very layout the printer gets: the
// same pieces at the same places on a printer and on the PDF writer set to
// the same page.
TEST(CharacterPdfLayout, ReportPagesAreThePrintersLayout)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(CharacterPdf::ReportPage());

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setFullPage(false);
    printer.setPageLayout(CharacterPdf::ReportPage());
    ASSERT_EQ(printer.resolution(), writer.resolution());

    const std::vector<std::string> lines = ExampleReport();
    const PrintLayout onWriter = ReportLayout(writer, lines);
    EXPECT_EQ(onWriter.Pieces(), ReportLayout(printer, lines).Pieces());
    // Nothing of the example is broken: one piece a line, on one page.
    EXPECT_EQ(onWriter.Pieces().size(), lines.size());
    EXPECT_EQ(onWriter.Pages(), 1);
}

} // namespace
} // namespace zelmor
