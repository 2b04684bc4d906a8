// The program itself on the command line, started with no display at all:
// two characters and a damaged file, through --raport and --pdf.
#include "batch_files.h"
#include "character_file.h"
#include "pdf_tools.h"
#include "report.h"
#include "report_example.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zelmor {
namespace {

struct Outcome {
    int status = -1;
    QByteArray out, err;
};

class ProgramBatchTest : public test::BatchFilesTest {
protected:
    // No X server and no Wayland; the platform a desktop session would ask
    // for (xcb), which cannot start here: the program must choose its own.
    Outcome Start(const QStringList& arguments)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        QProcess program;
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(dir.path());
        program.start(QStringLiteral(ZELMOR_PROGRAM), arguments);
        EXPECT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        return {program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError()};
    }

    // The window's report of the file after loading it, with the date line
    // left as a pattern: the program reads the clock itself.
    static QStringList Expected(const QString& path)
    {
        Sheet sheet;
        AdditionalInfo info;
        EXPECT_EQ(CharacterFile::Load(path, sheet, info), std::nullopt);
        const ReportResult report = CharacterReport(sheet, info, "DATE", "TIME");
        QStringList lines;
        for (const std::string& line : report.Lines)
            lines.push_back(QString::fromStdString(line));
        return lines;
    }

    static void ExpectReport(const QStringList& actual, const QStringList& expected)
    {
        ASSERT_EQ(actual.size(), expected.size());
        static const QRegularExpression date(QStringLiteral("^Data: .+, godzina: .+$"));
        for (qsizetype i = 0; i < actual.size(); ++i) {
            if (expected[i] == QStringLiteral("Data: DATE, godzina: TIME"))
                EXPECT_TRUE(date.match(actual[i]).hasMatch()) << actual[i].toStdString();
            else
                EXPECT_EQ(actual[i], expected[i]) << i;
        }
    }

    QString ErrorLine() const
    {
        Sheet sheet;
        AdditionalInfo info;
        return QStringLiteral("zly.tmr: ") + CharacterFile::Load(damaged, sheet, info).value_or(QString()) +
               QStringLiteral(".\n");
    }
};

TEST_F(ProgramBatchTest, RaportWritesEveryGoodFileAndNamesTheDamagedOne)
{
    const Outcome run = Start({QStringLiteral("--raport"), QStringLiteral("anonim.tmr"), QStringLiteral("zly.tmr"),
                           QStringLiteral(u"łucja.tmr")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(QString::fromUtf8(run.err), ErrorLine());
    QStringList lines = QString::fromUtf8(run.out).split(u'\n');
    ASSERT_EQ(lines.takeLast(), QString()); // after the last line end
    const QStringList first = Expected(anonim);
    ASSERT_EQ(first.size(), 57);
    ExpectReport(lines.mid(0, 57), first);
    ExpectReport(lines.mid(57), Expected(lucja));

    const Outcome good = Start({QStringLiteral("--raport"), QStringLiteral("anonim.tmr")});
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(good.err, QByteArray());
    EXPECT_EQ(good.out.count('\n'), 57);
}

TEST_F(ProgramBatchTest, PdfHoldsEverySheetAndReportInOrder)
{
    const Outcome run = Start({QStringLiteral("--pdf"), QStringLiteral("karty.pdf"), QStringLiteral("anonim.tmr"),
                           QStringLiteral("zly.tmr"), QStringLiteral(u"łucja.tmr")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(QString::fromUtf8(run.err), ErrorLine());
    EXPECT_EQ(run.out, QByteArray());

    const QString pdf = dir.filePath(QStringLiteral("karty.pdf"));
    const test::PdfInfo info = test::ReadPdfInfo(pdf);
    EXPECT_EQ(info.Title, QStringLiteral(u"Anonim, Łucja"));
    EXPECT_EQ(info.Creator, QStringLiteral("Zelmor " ZELMOR_VERSION));
    ASSERT_EQ(info.Pages, 4);
    ASSERT_EQ(info.Sizes.size(), 4u);
    for (int page : {0, 2})
        EXPECT_GT(info.Sizes[page].width(), info.Sizes[page].height()) << page;
    for (int page : {1, 3})
        EXPECT_LT(info.Sizes[page].width(), info.Sizes[page].height()) << page;

    // The sheet pages hold the sheet's captions and values, the report pages
    // every report line with any text.
    for (auto [page, name] : {std::pair{1, u"Anonim"}, {3, u"Łucja"}}) {
        const QString sheet = test::PdfPageWords(pdf, page).join(u' ');
        EXPECT_TRUE(sheet.contains(QStringLiteral("Kondycja 3"))) << page;
        EXPECT_TRUE(sheet.contains(QStringLiteral(u"Imię: ") + QString::fromUtf16(name))) << page;
    }
    const std::vector<QStringList> pages = test::PdfPageLines(pdf);
    ASSERT_EQ(pages.size(), 4u);
    for (auto [page, path] : {std::pair{1, anonim}, {3, lucja}}) {
        QStringList visible;
        for (const QString& line : Expected(path))
            if (!line.trimmed().isEmpty())
                visible.push_back(line.trimmed());
        ExpectReport(pages[page], visible);
    }

    const Outcome good = Start({QStringLiteral("--pdf"), QStringLiteral("jedna.pdf"), QStringLiteral("anonim.tmr")});
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(good.err, QByteArray());
    EXPECT_EQ(test::ReadPdfInfo(dir.filePath(QStringLiteral("jedna.pdf"))).Pages, 2);
}

TEST_F(ProgramBatchTest, BadCommandLineEndsWithTwo)
{
    for (const QStringList& arguments : {QStringList{QStringLiteral("--raport")},
                                         QStringList{QStringLiteral("--pdf"), QStringLiteral("karty.pdf")},
                                         QStringList{QStringLiteral("--raport"), QStringLiteral("--pdf"),
                                                     QStringLiteral("k.pdf"), QStringLiteral("anonim.tmr")}}) {
        const Outcome run = Start(arguments);
        EXPECT_EQ(run.status, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.endsWith("Pomoc: zelmor --help\n")) << run.err.toStdString();
        EXPECT_EQ(run.out, QByteArray());
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("karty.pdf"))));
}

} // namespace
} // namespace zelmor
