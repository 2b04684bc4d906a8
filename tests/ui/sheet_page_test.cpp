#include "ui/sheet/sheet_page.h"

#include "io/character_pdf.h"
#include "ui/sheet/sheet_layout.h"
#include "ui/sheet/sheet_view.h"
#include "output_results.h"
#include "pdf_tools.h"
#include "model/race.h"
#include "io/report.h"
#include "report_example.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <variant>

#include <gtest/gtest.h>

namespace zelmor {
namespace {

class SheetPageTest : public testing::Test {
protected:
    // A PDF of the sheet page and a one-line report.
    QString Written(const Sheet& sheet)
    {
        const QString path = dir.filePath(QStringLiteral("karta.pdf"));
        const CharacterPdf::Document document{QStringLiteral("Anonim"),
                                              QStringLiteral("Zelmor"),
                                              {{offscreen.PagePainter(sheet), {"raport"}}}};
        EXPECT_EQ(CharacterPdf::Save(path, document), std::nullopt);
        return path;
    }

    // The sheet page as pdftotext reads it: one string of the page's words
    // in reading order.
    QString PageText(const Sheet& sheet) { return test::PdfPageWords(Written(sheet), 1).join(u' '); }

    QTemporaryDir dir;
    OffscreenSheet offscreen;
};

TEST_F(SheetPageTest, EveryCaptionAndValueAsTextWithoutTheButtons)
{
    const QString text = PageText(test::ExampleSheet());
    // A value box follows its caption; the identity edits follow theirs.
    for (const char16_t* shown : {u"Kondycja 3", u"Poruszanie 2", u"Walka bronią 3", u"Koncentracja 2", u"PM 14",
                                  u"PW 18", u"Żywotność 29", u"Udźwig max 90", u"Imię: Anonim", u"Rasa: Człowiek",
                                  u"Profesja: Najemnik", u"Rodz. okolica 1", u"Ilość 3 Punkty 23"})
        EXPECT_TRUE(text.contains(QString::fromUtf16(shown))) << QString::fromUtf16(shown).toStdString();
    // Every caption of the layout stands on the page, no button does.
    using namespace layout;
    const auto drawn = [&](const char* name, const std::string& caption) {
        EXPECT_TRUE(text.contains(QString::fromStdString(caption).simplified())) << name;
    };
    for (const SheetRow& row : Rows()) {
        std::visit(Overloaded{
                       [&](const SpinnerRow& p) {
                           for (const CaptionLine& line : p.Captions)
                               drawn(line.Name, line.Text);
                       },
                       [&](const LeftCaption& p) { drawn(p.Name, p.Text); },
                       [&](const RightCaption& p) { drawn(p.Name, p.Text); },
                       [&](const PushButton& p) {
                           if (!p.Text.empty()) {
                               EXPECT_FALSE(text.contains(QString::fromStdString(p.Text))) << p.Name;
                           }
                       },
                       [](const auto&) {},
                   },
                   row);
    }
}

TEST_F(SheetPageTest, OneViewServesEveryCharacter)
{
    Sheet other = test::ExampleSheet();
    other.Eimie = "Druga";
    other.SKondycja.Position = 4;
    EXPECT_TRUE(PageText(test::ExampleSheet()).contains(QStringLiteral("Kondycja 3")));
    const QString second = PageText(other);
    EXPECT_TRUE(second.contains(QStringLiteral("Kondycja 4")));
    EXPECT_TRUE(second.contains(QStringLiteral(u"Imię: Druga")));
}

// The emblem goes onto paper as lines and fills: the sheet page holds no
// picture at all, yet a viewer shows the emblem's dark red shield in the
// sheet's lower right corner.
TEST_F(SheetPageTest, TheEmblemIsDrawnAsVectors)
{
    const QString path = Written(test::ExampleSheet());
    // pdfimages lists a heading of two lines, then a line for each picture.
    const QString images = test::RunPoppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    EXPECT_EQ(images.split(u'\n', Qt::SkipEmptyParts).size(), 2) << images.toStdString();

    const QString png = dir.filePath(QStringLiteral("strona"));
    test::RunPoppler(QStringLiteral("pdftoppm"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                  QStringLiteral("1"), QStringLiteral("-r"), QStringLiteral("72"),
                                                  QStringLiteral("-png"), QStringLiteral("-singlefile"), path, png});
    const QImage page(png + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    // The shield's field runs from dark to darker red; nothing else on the
    // sheet has that colour (the red marks are bright red text).
    int shield = 0;
    QRect where;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.red() >= 0x40 && c.red() <= 0x95 && c.green() < 0x30 && c.blue() < 0x30) {
                ++shield;
                where |= QRect(x, y, 1, 1);
            }
        }
    // At 72 dots an inch the picture is about 97 by 137 dots; the shield's
    // field, less the swords across it, fills some 6,000 of them.
    EXPECT_GT(shield, 4000);
    EXPECT_GT(where.left(), page.width() / 2);
    EXPECT_GT(where.top(), page.height() / 2);
}

// A slot's text longer than its box goes onto paper from its start, as the
// window shows it, and whole: a PDF reader finds all of it.
TEST_F(SheetPageTest, ASlotTextFromItsStartAndWhole)
{
    Sheet sheet;
    AdditionalInfo info;
    const auto rows = RaceRows();
    RaceChoice dwarf{static_cast<int>(std::ranges::find(rows, "Krasnolud") - rows.begin())};
    ResetCharacter(sheet, info, dwarf);
    const QString slot = QString::fromStdString(sheet.ERzemioslo1);
    ASSERT_TRUE(slot.startsWith(u"wybierz 1: kamieniarstwo"));

    const std::vector<test::PdfWord> words = test::PdfPlacedWords(Written(sheet), 1);
    // The first word starts at the box's left edge, under the group's
    // caption, which stands two pixels right of the box.
    const auto first = std::ranges::find(words, QStringLiteral("wybierz"), &test::PdfWord::text);
    const auto caption = std::ranges::find(words, QStringLiteral("Rzemiosło"), &test::PdfWord::text);
    ASSERT_NE(first, words.end());
    ASSERT_NE(caption, words.end());
    EXPECT_NEAR(first->box.left(), caption->box.left(), 3.0);
    EXPECT_GT(first->box.top(), caption->box.bottom());
    // The rest runs on along the same line, clipped by the box on paper but
    // there for the reader: every word, left to right, between the levels of
    // the slots it runs past.
    const QRegularExpression level(QStringLiteral("^\\d+$"));
    std::vector<test::PdfWord> line;
    for (const test::PdfWord& word : words)
        if (std::abs(word.box.center().y() - first->box.center().y()) < 1 && word.box.left() >= first->box.left() &&
            !level.match(word.text).hasMatch())
            line.push_back(word);
    std::ranges::sort(line, {}, [](const test::PdfWord& word) { return word.box.left(); });
    QStringList read;
    for (const test::PdfWord& word : line)
        read << word.text;
    EXPECT_TRUE(read.join(u' ').startsWith(slot)) << read.join(u' ').toStdString();
}

// The page is for paper: white where the window has its face, the boxes with
// their values, no arrows and no push buttons, the locked profession box as
// plain as the rest. The window is left as it was.
TEST(SheetPaper, WhiteWithTheBoxesWithoutArrowsOrButtons)
{
    SheetView view(nullptr);
    Sheet sheet = test::ExampleSheet();
    sheet.CProfesja = false;
    sheet.EProfesjaEnabled = false;
    view.Show(sheet);
    const QImage window = view.grab().toImage();
    QImage paper(view.size(), QImage::Format_ARGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    PaintSheetPage(view, painter, QRectF(QPointF(0, 0), view.size()));
    painter.end();
    ASSERT_EQ(window.size(), paper.size());

    const QColor white(Qt::white);
    const auto blank = [&](const QImage& image, QRect rect) {
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (image.pixelColor(x, y) != white)
                    return false;
        return true;
    };
    // The top left corner is the window's face in the window, paper on the page.
    EXPECT_TRUE(blank(paper, {0, 0, 8, 8}));
    EXPECT_FALSE(blank(window, {0, 0, 8, 8}));
    int arrows = 0, buttons = 0;
    const auto spinnerRow =
        [&](const char* name, const char* box, const layout::GridRect& boxRect, const layout::GridRect& spinnerRect) {
            const QRect spinner = ToQRect(spinnerRect).adjusted(1, 1, -1, -1);
            EXPECT_TRUE(blank(paper, spinner)) << name;
            EXPECT_FALSE(blank(window, spinner)) << name;
            EXPECT_FALSE(blank(paper, ToQRect(boxRect))) << box; // the box and its level
            ++arrows;
        };
    for (const layout::SheetRow& row : layout::Rows()) {
        std::visit(layout::Overloaded{
                       [&](const layout::SpinnerRow& p) { spinnerRow(p.Name, p.Box, p.BoxRect, p.SpinnerRect()); },
                       [&](const layout::SlotRow& p) { spinnerRow(p.Name, p.Box, p.BoxRect(), p.SpinnerRect()); },
                       [&](const layout::PushButton& p) {
                           EXPECT_TRUE(blank(paper, ToQRect(p.Rect))) << p.Name;
                           EXPECT_FALSE(blank(window, ToQRect(p.Rect))) << p.Name;
                           ++buttons;
                       },
                       [](const auto&) {},
                   },
                   row);
    }
    EXPECT_EQ(arrows, 94);
    EXPECT_EQ(buttons, 8);
    // Right of its text the locked profession box is paper white inside, as
    // the name box is; the window keeps it in the colour of the buttons.
    const auto inside = [](const char* box) {
        const QRect rect = ToQRect(std::get<layout::TextEdit>(*layout::FindRow(box)).Rect);
        return QPoint(rect.right() - 6, rect.center().y());
    };
    EXPECT_EQ(paper.pixelColor(inside("EProfesja")), paper.pixelColor(inside("Eimie")));
    EXPECT_EQ(paper.pixelColor(inside("EProfesja")), white);
    EXPECT_NE(window.pixelColor(inside("EProfesja")), window.pixelColor(inside("Eimie")));
    EXPECT_EQ(view.grab().toImage(), window);
}

} // namespace
} // namespace zelmor
