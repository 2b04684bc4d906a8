#include "jedn1/sheet_page.h"

#include "character_pdf.h"
#include "jedn1/sheet_layout.h"
#include "jedn1/sheet_view.h"
#include "pdf_tools.h"
#include "report.h"
#include "report_example.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zelmor {
namespace {

using Kind = SheetPlace::Kind;

// The worked character's sheet page, as pdftotext reads it: one string of
// the page's words in reading order.
class SheetPageTest : public testing::Test {
protected:
    QString PageText(const Sheet& sheet)
    {
        const QString path = dir.filePath(QStringLiteral("karta.pdf"));
        const CharacterPdf::Document document{QStringLiteral("Anonim"), QStringLiteral("Zelmor"),
                                              {{offscreen.PagePainter(sheet), {"raport"}}}};
        EXPECT_EQ(CharacterPdf::Save(path, document), std::nullopt);
        return test::PdfPageWords(path, 1).join(u' ');
    }

    QTemporaryDir dir;
    OffscreenSheet offscreen;
};

TEST_F(SheetPageTest, EveryCaptionAndValueAsTextWithoutTheButtons)
{
    const QString text = PageText(test::ExampleSheet());
    // A value box follows its caption; the identity edits follow theirs.
    for (const char16_t* shown : {u"Kondycja 3", u"Poruszanie 2", u"Walka bronią 3", u"Koncentracja 2",
                                  u"PM 14", u"PW 18", u"Żywotność 29", u"Udźwig max 90", u"Imię: Anonim",
                                  u"Rasa: Człowiek", u"Profesja: Najemnik", u"Rodz. okolica 1", u"Ilość 3 Punkty 23"})
        EXPECT_TRUE(text.contains(QString::fromUtf16(shown))) << QString::fromUtf16(shown).toStdString();
    // Every caption of the layout stands on the page, no button does.
    for (const SheetPlace& place : SheetLayout()) {
        if (!place.text)
            continue;
        const QString caption = QString::fromUtf16(place.text);
        if (place.kind == Kind::Button)
            EXPECT_FALSE(text.contains(caption)) << place.name;
        else
            EXPECT_TRUE(text.contains(caption.simplified())) << place.name;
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

} // namespace
} // namespace zelmor
