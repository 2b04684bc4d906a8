#include "io/pdf_target.h"

#include "io/character_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zelmor {
namespace {

struct TargetCase {
    const char* name;
    const char* file;                   // the PDF's name in a scratch folder
    std::optional<QByteArray> contents; // what is there under it, if anything
    bool refused;
};

void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

class PdfTarget : public ::testing::TestWithParam<TargetCase> {};

// A PDF never takes the place of a character file: one named .tmr, there or
// not, or one that begins as a character file does, whatever its name.
TEST_P(PdfTarget, RefusesOnlyCharacterFiles)
{
    const TargetCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(c.file));
    if (c.contents) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(*c.contents), c.contents->size());
    }
    const Failure refused = RefusePdfTarget(path);
    if (!c.refused) {
        EXPECT_EQ(refused, std::nullopt);
        return;
    }
    EXPECT_EQ(refused, QStringLiteral(u"Plik „") + path +
                           QStringLiteral(u"” to plik postaci: karta PDF by go zastąpiła. Podaj inną nazwę pliku PDF"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, PdfTarget,
    ::testing::Values(TargetCase{"NewPdf", "karta.pdf", std::nullopt, false},
                      TargetCase{"OldPdf", "karta.pdf", QByteArray("%PDF-1.4\n1 0 obj\n"), false},
                      TargetCase{"EmptyFile", "karta.pdf", QByteArray(), false},
                      TargetCase{"TextFile", "notatki.txt", QByteArray("Notatki\r\n12\r\n"), false},
                      TargetCase{"NewTmr", "postac.tmr", std::nullopt, true},
                      TargetCase{"TmrInAnyCase", "POSTAC.TmR", std::nullopt, true},
                      TargetCase{"CharacterNamedPdf", "postac.pdf", QByteArray("3\r\n1\r\n1\r\n"), true},
                      TargetCase{"BlanksAndSign", "karta", QByteArray("  +3\n"), true},
                      // Past the loader's cap no file is a character.
                      TargetCase{"PastTheCap", "duzy.pdf",
                                 QByteArray("3\r\n") + QByteArray(CharacterFile::kMaxFileSize, 'x'), false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zelmor
