// The program itself on the command line, started with no display at all:
// two characters and a damaged file, through --raport and --pdf.
#include "batch_files.h"
#include "pdf_tools.h"
#include "report_example.h"
#include "io/character_file.h"
#include "io/character_pdf.h"
#include "io/report.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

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
    // extra: variables set on top of that.
    Outcome Start(const QStringList& arguments, const std::map<QString, QString>& extra = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        for (const auto& [name, value] : extra)
            env.insert(name, value);
        QProcess program;
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(dir.path());
        program.start(QStringLiteral(ZELMOR_PROGRAM), arguments);
        EXPECT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        return {program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError()};
    }

    // The program started with its arguments as the bytes given, which
    // QProcess would take for UTF-8 text: for names that are not.
    Outcome StartRaw(const std::vector<QByteArray>& arguments)
    {
        QByteArrayList environment;
        for (char** variable = environ; *variable; ++variable) {
            const QByteArray entry(*variable);
            if (!entry.startsWith("DISPLAY=") && !entry.startsWith("WAYLAND_DISPLAY=") &&
                !entry.startsWith("XDG_RUNTIME_DIR=") && !entry.startsWith("QT_QPA_PLATFORM=") &&
                !entry.startsWith("XDG_CONFIG_HOME="))
                environment.push_back(entry);
        }
        environment.push_back("QT_QPA_PLATFORM=xcb");
        environment.push_back("XDG_CONFIG_HOME=" + QFile::encodeName(dir.filePath(QStringLiteral("config"))));
        std::vector<char*> envp;
        for (QByteArray& entry : environment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        QByteArray program(ZELMOR_PROGRAM);
        std::vector<QByteArray> copies = arguments;
        std::vector<char*> argv{program.data()};
        for (QByteArray& argument : copies)
            argv.push_back(argument.data());
        argv.push_back(nullptr);

        const QTemporaryDir streams;
        const QByteArray out = QFile::encodeName(streams.filePath(QStringLiteral("out")));
        const QByteArray err = QFile::encodeName(streams.filePath(QStringLiteral("err")));
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, QFile::encodeName(dir.path()).constData());
        posix_spawn_file_actions_addopen(&actions, 1, out.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, err.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, ZELMOR_PROGRAM, &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(spawned, 0);
        int status = 0;
        EXPECT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status));
        return {WEXITSTATUS(status), test::FileBytes(QFile::decodeName(out)), test::FileBytes(QFile::decodeName(err))};
    }

    // Every file in the folder with its bytes; a FIFO or a device as its
    // kind, a link as its target. Folders are left out.
    std::map<QByteArray, QByteArray> Folder() const
    {
        std::map<QByteArray, QByteArray> files;
        const QByteArray folder = QFile::encodeName(dir.path());
        for (const QString& entry :
             QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
            const QByteArray path = folder + '/' + QFile::encodeName(entry);
            struct ::stat status {};
            EXPECT_EQ(::lstat(path.constData(), &status), 0);
            if (S_ISDIR(status.st_mode))
                continue;
            if (S_ISREG(status.st_mode))
                files[path] = test::FileBytes(QFile::decodeName(path));
            else if (S_ISLNK(status.st_mode))
                files[path] = "link to " + QFile::encodeName(QFile::symLinkTarget(QFile::decodeName(path)));
            else
                files[path] = "kind " + QByteArray::number(status.st_mode & S_IFMT);
        }
        return files;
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
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--raport")}, QStringList{QStringLiteral("--pdf"), QStringLiteral("karty.pdf")},
          QStringList{QStringLiteral("--raport"), QStringLiteral("--pdf"), QStringLiteral("k.pdf"),
                      QStringLiteral("anonim.tmr")}}) {
        const Outcome run = Start(arguments);
        EXPECT_EQ(run.status, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.endsWith("Pomoc: zelmor --help\n")) << run.err.toStdString();
        EXPECT_EQ(run.out, QByteArray());
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("karty.pdf"))));
}

// Where no font draws text (a font configuration that names no font folder,
// and Qt's own font folder empty), the pages would have no text: --pdf fails,
// says why and writes nothing; it never says the sheet was saved.
TEST_F(ProgramBatchTest, PdfWithoutFontsFailsAndWritesNothing)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("no-fonts")));
    const QString config = dir.filePath(QStringLiteral("fonts.conf"));
    test::PutFile(config,
                  "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" +
                      QFile::encodeName(dir.filePath(QStringLiteral("font-cache"))) + "</cachedir></fontconfig>\n");
    const Outcome run = Start({QStringLiteral("--pdf"), QStringLiteral("karta.pdf"), QStringLiteral("anonim.tmr")},
                              {{QStringLiteral("FONTCONFIG_FILE"), config},
                               {QStringLiteral("QT_QPA_FONTDIR"), dir.filePath(QStringLiteral("no-fonts"))}});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(QString::fromUtf8(run.err).contains(CharacterPdf::NoTextMessage())) << run.err.toStdString();
    EXPECT_FALSE(run.out.contains("zapisana"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("karta.pdf"))));
}

// A file whose first line is a number but which is no character is no
// character file: the PDF replaces it.
TEST_F(ProgramBatchTest, PdfReplacesAFileThatOnlyBeginsWithANumber)
{
    test::PutFile(dir.filePath(QStringLiteral("dane.pdf")), "12\nkolumna;wartosc\n");
    const Outcome run = Start({QStringLiteral("--pdf"), QStringLiteral("dane.pdf"), QStringLiteral("anonim.tmr")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(test::ReadPdfInfo(dir.filePath(QStringLiteral("dane.pdf"))).Pages, 2);
}

// --- outputs the command line refuses before anything is read or written ---

struct OutputCase {
    const char* name;
    QStringList arguments;
    int status;
    const char16_t* inError; // a part of standard error
    const char* written;     // the one new file, or none
    bool needsRoot = false;  // for a device node of the test's own
};

void PrintTo(const OutputCase& c, std::ostream* os) { *os << c.name; }

class PdfOutput : public ProgramBatchTest, public ::testing::WithParamInterface<OutputCase> {
protected:
    PdfOutput()
    {
        // A character file whose name ends in .pdf, a link to another one,
        // a FIFO and, for root, a device node like /dev/null.
        test::PutFile(dir.filePath(QStringLiteral("postac.pdf")), test::FileBytes(anonim));
        EXPECT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        EXPECT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("katalog.pdf")));
        EXPECT_TRUE(QFile::link(QStringLiteral("anonim.tmr"), dir.filePath(QStringLiteral("skrot.pdf"))));
        // A link to a character file that is not there yet.
        EXPECT_TRUE(QFile::link(QStringLiteral("brak.tmr"), dir.filePath(QStringLiteral("dang.pdf"))));
        EXPECT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("kolejka.pdf"))).constData(), 0600), 0);
        if (::geteuid() == 0) {
            EXPECT_EQ(::mknod(QFile::encodeName(dir.filePath(QStringLiteral("urzadzenie.pdf"))).constData(),
                              S_IFCHR | 0666, makedev(1, 3)),
                      0);
            EXPECT_TRUE(QFile::link(QStringLiteral("urzadzenie.pdf"), dir.filePath(QStringLiteral("null.pdf"))));
        }
    }
};

// Every input stays byte for byte as it was, and nothing is written but the
// one PDF a good command line asks for.
TEST_P(PdfOutput, LeavesEveryInputAsItWas)
{
    const OutputCase& c = GetParam();
    if (c.needsRoot && ::geteuid() != 0)
        GTEST_SKIP() << "only root makes a device node";
    const auto before = Folder();
    const Outcome run = Start(c.arguments);
    EXPECT_EQ(run.status, c.status) << run.err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(run.err).contains(QString::fromUtf16(c.inError))) << run.err.toStdString();
    auto after = Folder();
    if (c.written) {
        const QByteArray written = QFile::encodeName(dir.filePath(QString::fromUtf8(c.written)));
        ASSERT_EQ(after.count(written), 1u);
        EXPECT_EQ(test::ReadPdfInfo(QFile::decodeName(written)).Pages, 2);
        after.erase(written);
    }
    EXPECT_EQ(after, before);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Arguments, PdfOutput,
    ::testing::Values(
        OutputCase{"ForgottenOutputName",
                   {QStringLiteral("--pdf"), QStringLiteral("anonim.tmr"), QStringLiteral(u"łucja.tmr")}, 2,
                   u"Plik po --pdf musi mieć rozszerzenie .pdf, a podano „anonim.tmr”", nullptr},
        OutputCase{"InputThroughALink", {QStringLiteral("--pdf"), QStringLiteral("skrot.pdf"), QStringLiteral("anonim.tmr")},
                   2, u"Plik PDF „skrot.pdf” to plik postaci „anonim.tmr”", nullptr},
        OutputCase{"InputByAnotherSpelling",
                   {QStringLiteral("--pdf"), QStringLiteral("./folder/../postac.pdf"), QStringLiteral("postac.pdf")}, 2,
                   u"to plik postaci", nullptr},
        OutputCase{"InputAsItsOwnOutput", {QStringLiteral("--pdf"), QStringLiteral("postac.pdf"), QStringLiteral("postac.pdf")},
                   2, u"Pomoc: zelmor --help", nullptr},
        OutputCase{"CharacterThatIsNoInput", {QStringLiteral("--pdf"), QStringLiteral("postac.pdf"), QStringLiteral("anonim.tmr")},
                   2, u"Plik „postac.pdf” to plik postaci: karta PDF by go zastąpiła. Podaj inną nazwę pliku PDF.\n"
                      u"Pomoc: zelmor --help\n", nullptr},
        OutputCase{"LinkToAMissingCharacterFile", {QStringLiteral("--pdf"), QStringLiteral("dang.pdf"), QStringLiteral("anonim.tmr")},
                   2, u"brak.tmr” to plik postaci: karta PDF by go zastąpiła.", nullptr},
        OutputCase{"FifoAsOutput", {QStringLiteral("--pdf"), QStringLiteral("kolejka.pdf"), QStringLiteral("anonim.tmr")}, 1,
                   u"kolejka.pdf: 'kolejka.pdf' nie jest zwykłym plikiem.\n", nullptr},
        OutputCase{"DeviceAsOutput", {QStringLiteral("--pdf"), QStringLiteral("urzadzenie.pdf"), QStringLiteral("anonim.tmr")},
                   1, u"urzadzenie.pdf: 'urzadzenie.pdf' nie jest zwykłym plikiem.\n", nullptr, true},
        OutputCase{"DeviceThroughALink", {QStringLiteral("--pdf"), QStringLiteral("null.pdf"), QStringLiteral("anonim.tmr")},
                   1, u"null.pdf: 'null.pdf' nie jest zwykłym plikiem.\n", nullptr, true},
        OutputCase{"FolderAsOutput", {QStringLiteral("--pdf"), QStringLiteral("katalog.pdf"), QStringLiteral("anonim.tmr")},
                   1, u"katalog.pdf: I/O error 21.\n", nullptr},
        OutputCase{"DoubleDashAsOutput", {QStringLiteral("--pdf"), QStringLiteral("--"), QStringLiteral("anonim.tmr")}, 2,
                   u"a podano „--”", nullptr},
        OutputCase{"RepeatedPdf",
                   {QStringLiteral("--pdf"), QStringLiteral("x.pdf"), QStringLiteral("--pdf"), QStringLiteral("y.pdf"),
                    QStringLiteral("anonim.tmr")},
                   2, u"Opcję --pdf można podać tylko raz.", nullptr},
        OutputCase{"CapitalPdfAccepted", {QStringLiteral("--pdf"), QStringLiteral("KARTA.PDF"), QStringLiteral("anonim.tmr")},
                   0, u"", "KARTA.PDF"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// --- file names that Qt would take for its own options ---

// After "--" every argument is a file, also one named like an option of
// Qt's (which knows no "--"): the runs write each such file's report and
// sheet, and Qt never reads a file name as its platform, style or plugin
// folder.
TEST_F(ProgramBatchTest, FilesNamedLikeQtOptionsAreFiles)
{
    const QStringList names = {QStringLiteral("-platform"), QStringLiteral("-style"),
                               QStringLiteral("-platformpluginpath"), QStringLiteral("-reverse"), QStringLiteral("--")};
    for (const QString& name : names)
        test::PutFile(dir.filePath(name), test::FileBytes(anonim));

    const Outcome raport = Start(QStringList{QStringLiteral("--raport"), QStringLiteral("--")} + names);
    EXPECT_EQ(raport.status, 0) << raport.err.toStdString();
    EXPECT_EQ(raport.err, QByteArray());
    EXPECT_EQ(raport.out.count('\n'), 57 * names.size());

    const Outcome pdf = Start(
        QStringList{QStringLiteral("--pdf"), QStringLiteral("karty.pdf"), QStringLiteral("--")} + names);
    EXPECT_EQ(pdf.status, 0) << pdf.err.toStdString();
    EXPECT_EQ(pdf.err, QByteArray());
    EXPECT_EQ(test::ReadPdfInfo(dir.filePath(QStringLiteral("karty.pdf"))).Pages, 2 * names.size());
    for (const QString& name : names)
        EXPECT_EQ(test::FileBytes(dir.filePath(name)), test::FileBytes(anonim)) << name.toStdString();
}

// --- names that are not UTF-8 ---

TEST_F(ProgramBatchTest, NonUtf8NamesAreTheBytesGiven)
{
    const QByteArray input = QFile::encodeName(dir.path()) + "/\xff.tmr";
    {
        const int fd = ::open(input.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        const QByteArray bytes = test::FileBytes(anonim);
        ASSERT_EQ(::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())), bytes.size());
        ::close(fd);
    }
    const Outcome report = StartRaw({"--raport", "\xff.tmr"});
    EXPECT_EQ(report.status, 0) << report.err.toStdString();
    EXPECT_EQ(report.out.count('\n'), 57);

    const Outcome pdf = StartRaw({"--pdf", "karta\xff.pdf", "\xff.tmr"});
    EXPECT_EQ(pdf.status, 0) << pdf.err.toStdString();
    struct ::stat status {};
    EXPECT_EQ(::stat((QFile::encodeName(dir.path()) + "/karta\xff.pdf").constData(), &status), 0);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral(u"karta\uFFFD.pdf"))));

    // A name in an error as the bytes it was given.
    const Outcome missing = StartRaw({"--raport", "brak\xfe.tmr"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, QByteArray("brak\xfe.tmr: File not found.\n"));

    // QTemporaryDir could not name them to remove them.
    for (const QByteArray& name : {QByteArray("/\xff.tmr"), QByteArray("/karta\xff.pdf")})
        ::unlink((QFile::encodeName(dir.path()) + name).constData());
}

} // namespace
} // namespace zelmor
