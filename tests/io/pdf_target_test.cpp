#include "io/pdf_target.h"

#include "io/character_file.h"
#include "model/sheet.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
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
// not, or one that loads as a character, whatever its name.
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
                      TargetCase{"CharacterNamedPdf", "postac.pdf", CharacterFile::Write(Sheet(), {}), true},
                      TargetCase{"CharacterWithoutExtension", "karta", CharacterFile::Write(Sheet(), {}), true},
                      // A number on the first line makes no character.
                      TargetCase{"DataWithANumberFirst", "dane.pdf", QByteArray("12\nkolumna;wartosc\n"), false},
                      TargetCase{"ACharactersFirstLines", "postac.pdf", QByteArray("3\r\n1\r\n1\r\n"), false},
                      // Past the loader's cap no file is a character.
                      TargetCase{"PastTheCap", "duzy.pdf",
                                 QByteArray("3\r\n") + QByteArray(CharacterFile::kMaxFileSize, 'x'), false}),
    [](const auto& info) { return std::string(info.param.name); });

QString Refusal(const QString& path)
{
    return QStringLiteral(u"Plik „") + path +
           QStringLiteral(u"” to plik postaci: karta PDF by go zastąpiła. Podaj inną nazwę pliku PDF");
}

struct LinkCase {
    const char* name;
    QStringList links;                  // each a link to the next name, the last to target
    const char* target;                 // where the links lead
    std::optional<QByteArray> contents; // what is there, if anything
    bool refused;
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class PdfTargetLink : public ::testing::TestWithParam<LinkCase> {};

// A PDF written to a link goes to the file the link names: the target is
// judged there, also when that file is not there yet, and the refusal names
// the character file the PDF would replace.
TEST_P(PdfTargetLink, IsJudgedWhereItLeads)
{
    const LinkCase& c = GetParam();
    QTemporaryDir dir;
    const QString target = dir.filePath(QString::fromLatin1(c.target));
    if (c.contents) {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(*c.contents), c.contents->size());
    }
    QString next = QString::fromLatin1(c.target);
    for (qsizetype i = c.links.size(); i-- > 0;) {
        ASSERT_TRUE(QFile::link(next, dir.filePath(c.links[i])));
        if (!QFileInfo(dir.filePath(c.links[i])).isSymbolicLink())
            GTEST_SKIP() << "QFile::link makes a shortcut here, not a symbolic link";
        next = c.links[i];
    }
    const Failure refused = RefusePdfTarget(dir.filePath(c.links.first()));
    if (c.refused)
        EXPECT_EQ(refused, Refusal(target));
    else
        EXPECT_EQ(refused, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Links, PdfTargetLink,
    ::testing::Values(
        LinkCase{"ToAMissingTmr", {QStringLiteral("dang.pdf")}, "missing.tmr", std::nullopt, true},
        LinkCase{"ThroughTwoLinksToAMissingTmr",
                 {QStringLiteral("dang.pdf"), QStringLiteral("posredni.pdf")},
                 "missing.tmr",
                 std::nullopt,
                 true},
        LinkCase{"ToACharacterNamedPdf",
                 {QStringLiteral("dang.pdf")},
                 "postac.pdf",
                 CharacterFile::Write(Sheet(), {}),
                 true},
        LinkCase{"ToAMissingPdf", {QStringLiteral("karta.pdf")}, "stara.pdf", std::nullopt, false},
        LinkCase{"ToAnOldPdf", {QStringLiteral("karta.pdf")}, "stara.pdf", QByteArray("%PDF-1.4\n1 0 obj\n"), false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zelmor
